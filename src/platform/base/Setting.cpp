/*
 * Turns typed values into JSON and back, and keeps them in the shared UserDefaults. Reading goes
 * from stored() through decoded(), where a value of the wrong type becomes no value. Writing takes
 * one of two ways: save() goes through update() and lets a Problem out, while set() and remove()
 * go through tryToStore(), which turns it into false.
 */
#include "platform/base/Setting.h"

#include "platform/base/Problem.h"
#include "platform/base/Unicode.h"
#include "platform/base/UserDefaults.h"

namespace parvalo {
namespace {

/// JSON has no type for bytes. Those that are text, as saved workflows are, stay legible in the file.
Json encoded(const QByteArray& bytes)
{
    if (const auto text = Unicode::decodeUtf8(bytes))
        return Json::object({{u"data"_s, *text}});
    // The single byte 0xFF is not UTF-8, so it is stored as "/w==" under this key.
    return Json::object({{u"base64"_s, QString::fromLatin1(bytes.toBase64())}});
}

Json encoded(const auto& value)
{
    return Json(value);
}

template <class Value>
std::optional<Value> decoded(const Json& json)
{
    if constexpr (std::same_as<Value, bool>) {
        return json.boolean();
    } else if constexpr (std::same_as<Value, qint64>) {
        return json.integer();
    } else if constexpr (std::same_as<Value, QString>) {
        return json.string();
    } else if constexpr (std::same_as<Value, QStringList>) {
        return json.strings();
    } else {
        if (const auto text = json[u"data"].string())
            return text->toUtf8();
        if (const auto text = json[u"base64"].string())
            return QByteArray::fromBase64(text->toLatin1());
        return {};
    }
}

bool tryToStore(const QString& key, const Json& value)
{
    try {
        UserDefaults::standard().update(key, [&](const Json&) { return value; });
        return true;
    } catch (const Problem&) {
        return false;
    }
}

} // namespace

template <class Value>
std::optional<Value> Setting<Value>::stored() const
{
    return decoded<Value>(UserDefaults::standard().value(m_key));
}

template <class Value>
void Setting<Value>::update(const std::function<Value(const Value&)>& change) const
{
    // The current value is read inside the callback, so `change` works on what is stored at that
    // moment, or on the default when that is unset or of another type.
    UserDefaults::standard().update(
        m_key, [&](const Json& current) { return encoded(change(decoded<Value>(current).value_or(m_fallback))); });
}

template <class Value>
void Setting<Value>::save(const Value& value) const
{
    update([&](const Value&) { return value; });
}

template <class Value>
bool Setting<Value>::set(const Value& value) const
{
    return tryToStore(m_key, encoded(value));
}

template <class Value>
bool Setting<Value>::remove() const
{
    return tryToStore(m_key, {});
}

template <class Value>
void Setting<Value>::observe(QObject* context, std::function<void()> onChange) const
{
    // The key and the callback are held by the connection itself, so it outlives this Setting.
    // Callers rely on that when they observe a temporary, such as the one aiModel() returns.
    QObject::connect(&UserDefaults::standard(), &UserDefaults::changed, context,
                     [key = m_key, onChange = std::move(onChange)](const QString& changed) {
                         if (changed == key)
                             onChange();
                     });
}

// The member bodies are in this file, so a type without a line here fails to link. A new type also
// needs its own branch in decoded(), whose last branch reads bytes.
template class Setting<bool>;
template class Setting<qint64>;
template class Setting<QString>;
template class Setting<QStringList>;
template class Setting<QByteArray>;

} // namespace parvalo
