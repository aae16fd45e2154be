/*
 * Holds a JSON value as one variant and reads it in two ways. The typed readers answer nullopt for
 * another type, and operator[] answers a shared null for a missing key, so lookups can be chained
 * unchecked. The required readers use the same lookups but throw a Problem that names the key.
 * Numbers stay text until they are read, which keeps digits that a double would lose. An object is
 * a list of members, searched from the front.
 */
#include "platform/base/Json.h"

#include "platform/base/Numbers.h"
#include "platform/base/Problem.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace parvalo {
namespace {

[[noreturn]] void failMember(const Json& object, QStringView key, QStringView expected)
{
    // Asks find(), since operator[] can't tell a missing key from a stored null.
    if (!object.find(key))
        throw Problem(u"The data couldn’t be read because “%1” is missing."_s.arg(key));
    throw Problem(u"The data couldn’t be read because “%1” isn’t %2."_s.arg(key, expected));
}

template <class Value>
Value required(std::optional<Value> value, const Json& object, QStringView key, QStringView expected)
{
    if (!value)
        failMember(object, key, expected);
    return *std::move(value);
}

} // namespace

Json::Json(double value)
{
    // JSON has no NaN or infinity, so these leave m_value in its initial state. Others get the
    // fewest digits that read back as the same double: 0.1 becomes “0.1”.
    if (std::isfinite(value))
        m_value = Number{QString::number(value, 'g', QLocale::FloatingPointShortest)};
}

Json::Json(Number value)
    : m_value(std::move(value))
{
}

Json::Json(QString value)
    : m_value(std::move(value))
{
}

Json::Json(const char* value)
    : m_value(QString::fromUtf8(value))
{
}

Json::Json(const QStringList& values)
    : m_value(Array(values.begin(), values.end()))
{
}

Json Json::array(Array items)
{
    Json json;
    json.m_value.emplace<Array>(std::move(items));
    return json;
}

Json Json::object()
{
    return object({});
}

Json Json::object(Object members)
{
    Json json;
    json.m_value.emplace<Object>(std::move(members));
    return json;
}

std::optional<bool> Json::boolean() const
{
    return isBool() ? std::optional(std::get<bool>(m_value)) : std::nullopt;
}

std::optional<qint64> Json::integer() const
{
    if (!isNumber())
        return {};
    if (const auto whole = Numbers::integer(*numberText()))
        return whole;
    // Text that isn't a plain integer may still have a whole value: 1e3 gives 1000, while 2.5
    // gives nothing.
    const auto value = number();
    // This is 2 to the power of 53. Beyond it a double skips whole numbers, so the value may
    // already have been rounded.
    constexpr double exactLimit = 9007199254740992.0;
    if (!value || std::abs(*value) > exactLimit || *value != std::trunc(*value))
        return {};
    return qint64(*value);
}

std::optional<double> Json::number() const
{
    return isNumber() ? Numbers::decimal(*numberText()) : std::nullopt;
}

std::optional<QString> Json::numberText() const
{
    return isNumber() ? std::optional(std::get<Number>(m_value).text) : std::nullopt;
}

std::optional<QString> Json::string() const
{
    return isString() ? std::optional(std::get<QString>(m_value)) : std::nullopt;
}

std::optional<QStringList> Json::strings() const
{
    // One item of another type refuses the whole list, whereas an empty array gives an empty list.
    if (!isArray() || !std::ranges::all_of(items(), &Json::isString))
        return {};
    QStringList texts;
    for (const Json& item : items())
        texts.append(*item.string());
    return texts;
}

const Json::Array& Json::items() const
{
    // Lives as long as the program, so a reference can be returned for other types too, and
    // looping over them does nothing.
    static const Array none;
    return isArray() ? std::get<Array>(m_value) : none;
}

const Json::Object& Json::members() const
{
    static const Object none;
    return isObject() ? std::get<Object>(m_value) : none;
}

const Json* Json::find(QStringView key) const
{
    // If a key occurs twice, the first member counts.
    for (const Member& member : members()) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

const Json& Json::operator[](QStringView key) const
{
    static const Json null;
    const Json* member = find(key);
    return member ? *member : null;
}

QString Json::requiredString(QStringView key) const
{
    return required((*this)[key].string(), *this, key, u"text");
}

qint64 Json::requiredInteger(QStringView key) const
{
    return required((*this)[key].integer(), *this, key, u"a whole number");
}

bool Json::requiredBool(QStringView key) const
{
    return required((*this)[key].boolean(), *this, key, u"true or false");
}

const Json::Array& Json::requiredArray(QStringView key) const
{
    if (!(*this)[key].isArray())
        failMember(*this, key, u"a list");
    // The reference points into this object, so it must not be used after the member is changed or
    // removed.
    return (*this)[key].items();
}

void Json::set(const QString& key, Json value)
{
    // A value of another type is dropped for an empty object: set() on a number leaves an object
    // with one member.
    Object& object = isObject() ? std::get<Object>(m_value) : m_value.emplace<Object>();
    const auto member = std::ranges::find(object, key, &Member::key);
    if (member == object.end())
        object.push_back({key, std::move(value)});
    else
        member->value = std::move(value);
}

void Json::remove(QStringView key)
{
    // Removes every member with that key and, unlike set(), leaves a value of another type as it
    // is.
    if (auto* object = std::get_if<Object>(&m_value))
        std::erase_if(*object, [&](const Member& member) { return member.key == key; });
}

void Json::append(Json item)
{
    // Like set(), this drops a value of another type and starts with an empty array.
    Array& array = isArray() ? std::get<Array>(m_value) : m_value.emplace<Array>();
    array.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const
{
    // The order of members doesn't count, so {"a":1,"b":2} equals {"b":2,"a":1}. The order of
    // array items does.
    if (isObject() && other.isObject())
        return std::ranges::is_permutation(members(), other.members());
    return m_value == other.m_value;
}

} // namespace parvalo
