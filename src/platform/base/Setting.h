#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class QObject;

namespace parvalo {

/// One key of the user defaults, with its type (bool, qint64, QString, QStringList or QByteArray) and its default.
/// A stored value of another type counts as unset.
template <class Value>
class Setting {
public:
    explicit Setting(QString key, Value fallback = {})
        : m_key(std::move(key))
        , m_fallback(std::move(fallback))
    {
    }

    const QString& key() const { return m_key; }
    std::optional<Value> stored() const;
    Value value() const { return stored().value_or(m_fallback); }

    /// Reads, changes and writes as one step that no other process can come between.
    /// Throws a Problem when the settings can't be written, and passes on what `change` throws.
    void update(const std::function<Value(const Value&)>& change) const;
    /// Throws a Problem when the settings can't be written: for what the person would miss, such as a workflow.
    void save(const Value& value) const;
    /// For a switch or a remembered choice, where there is nobody to tell. Answers whether it was written.
    bool set(const Value& value) const;
    bool remove() const;

    /// Calls back on the context's thread after each change, for as long as the context lives.
    void observe(QObject* context, std::function<void()> onChange) const;

private:
    QString m_key;
    Value m_fallback;
};

} // namespace parvalo
