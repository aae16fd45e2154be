#pragma once

#include "platform/base/Literals.h"

#include <QStringList>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace parvalo {

/// A template only so that Json can hold a list of these before it is complete itself.
template <class Value>
struct KeyedValue {
    QString key;
    Value value;
    bool operator==(const KeyedValue&) const = default;
};

/// A JSON value. Members keep their order and numbers their text, so a file can be rewritten without changing it.
class Json {
public:
    using Member = KeyedValue<Json>;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;
    struct Number {
        QString text;
        bool operator==(const Number&) const = default;
    };
    struct Style {
        bool pretty = false; ///< One member a line, indented by two spaces.
        bool sortedKeys = false;
        bool escapedSlashes = false;
    };

    /// Deeper nesting is refused when reading, so that code may walk a value recursively.
    static constexpr int maximumDepth = 512;

    Json() = default; ///< null
    Json(std::same_as<bool> auto value) { m_value.emplace<bool>(value); }
    template <std::integral Integer>
    Json(Integer value) requires(!std::same_as<Integer, bool>)
    {
        m_value.emplace<Number>(Number{QString::number(value)});
    }
    Json(double value); ///< null unless it is finite.
    Json(Number value);
    Json(QString value);
    Json(const char* value);
    Json(const QStringList& values);

    static Json array(Array items = {});
    static Json object();
    static Json object(Object members);

    /// Reads any value, a bare scalar included. Of repeated keys the last counts.
    /// Throws a Problem that says what is wrong and where.
    static Json parse(QStringView text);
    static Json parse(const QByteArray& utf8);
    /// The same, with nothing in place of the Problem.
    static std::optional<Json> tryParse(QStringView text);
    static std::optional<Json> tryParse(const QByteArray& utf8);

    QString text() const;
    QString text(Style style) const;
    QByteArray data() const { return text().toUtf8(); }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isBool() const { return std::holds_alternative<bool>(m_value); }
    bool isNumber() const { return std::holds_alternative<Number>(m_value); }
    bool isString() const { return std::holds_alternative<QString>(m_value); }
    bool isArray() const { return std::holds_alternative<Array>(m_value); }
    bool isObject() const { return std::holds_alternative<Object>(m_value); }

    // Each gives nothing for a value of another type.
    std::optional<bool> boolean() const;
    std::optional<qint64> integer() const; ///< Also for a whole number written as 3.0 or 1e3.
    std::optional<double> number() const;
    std::optional<QString> numberText() const;
    std::optional<QString> string() const;
    std::optional<QStringList> strings() const;
    // Empty for a value of another type.
    const Array& items() const;
    const Object& members() const;

    const Json* find(QStringView key) const;
    /// null when there is no such member, so that lookups can be chained.
    const Json& operator[](QStringView key) const;
    /// The member, or a Problem that names the key when it is missing or of another type.
    QString requiredString(QStringView key) const;
    qint64 requiredInteger(QStringView key) const;
    bool requiredBool(QStringView key) const;
    const Array& requiredArray(QStringView key) const;

    /// Replaces the member where it stands, or adds it at the end. Any other value becomes an object first.
    void set(const QString& key, Json value);
    void remove(QStringView key);
    /// Any other value becomes an array first.
    void append(Json item);

    /// The order of members doesn't count.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, Number, QString, Array, Object> m_value;
};

} // namespace parvalo
