/*
 * Writes a JSON document as block YAML, one line for each value that fits on its own line. emit()
 * and emitEntry() call each other to go down through objects and arrays, one level deeper each
 * time, and append to the same string. Keys and string values both go through scalar(), which
 * decides whether quotes are needed.
 */
#include "processors/text/Yaml.h"

#include "platform/base/Json.h"
#include "platform/base/Problem.h"
#include "processors/text/Canonical.h"
#include "processors/text/NumberText.h"
#include "processors/text/Scanning.h"

namespace parvalo::TextExtras {
namespace {

using namespace TextTools;

// Words that YAML readers may take for a boolean, a null or a special number, in any mix of cases.
// A string such as "No" has to be quoted to stay a string.
bool isKeyword(QStringView text)
{
    static constexpr QStringView keywords[] = {u"true", u"false", u"yes", u"no",   u"on",  u"off",
                                               u"null", u"y",     u"n",   u".inf", u".nan"};
    return std::ranges::any_of(keywords, [&](QStringView keyword) {
        return text.size() == keyword.size() && text.compare(keyword, Qt::CaseInsensitive) == 0;
    });
}

bool isPlain(QStringView text)
{
    if (text.isEmpty() || text.endsWith(u' '))
        return false;
    // A digit or '-' at the start means quotes, which covers numbers, dates and list markers. ':'
    // and '#' aren't allowed at all, so "a: b" can't turn into a key. The last test catches
    // numbers that start with a dot, such as ".5".
    const bool startsPlainly = isAsciiLetter(text.front()) || QStringView(u"_./").contains(text.front());
    return startsPlainly && isAllAlphanumericOr(text, u" _./()-") && !isKeyword(text) && !floatingPoint(text);
}

/// Nothing for an object or array with content, which takes lines of its own.
std::optional<QString> inlineValue(const Json& value)
{
    if (!value.items().empty() || !value.members().empty())
        return {};
    if (value.isString())
        return scalar(*value.string());
    // Besides booleans and null, text() writes an empty array or object here, which would
    // otherwise leave its label with no value.
    return value.isNumber() ? plainDecimal(*value.numberText()) : value.text();
}

void emit(const Json& value, qsizetype level, QString& out);

/// A member or an element, after its "name:" or "-".
void emitEntry(const QString& label, const Json& value, qsizetype level, QString& out)
{
    // Adds two spaces for each level.
    out.resize(out.size() + 2 * level, u' ');
    out.append(label);
    if (const auto text = inlineValue(value)) {
        out.append(u' ').append(*text).append(u'\n');
    } else {
        out.append(u'\n');
        emit(value, level + 1, out);
    }
}

void emit(const Json& value, qsizetype level, QString& out)
{
    // Sorts pointers, so the members' values aren't copied. For {"b":[1],"a":"no"} the output is
    // a: "no", then b: and, indented below it, - 1.
    QList<const Json::Member*> members;
    for (const Json::Member& member : value.members())
        members.append(&member);
    for (const Json::Member* member : sortedBy(members, [](const Json::Member* each) { return Canonical(each->key); }))
        emitEntry(scalar(member->key) + u':', member->value, level, out);
    for (const Json& item : value.items())
        emitEntry(u"-"_s, item, level, out);
}

} // namespace

QString scalar(const QString& text)
{
    return isPlain(text) ? text : Json(text).text();
}

QString yaml(const QString& text)
{
    const auto value = Json::tryParse(text);
    if (!value)
        throw Problem(u"Choose valid JSON to convert to YAML."_s);
    // A document that is a single value has no label, so it is written here and not by
    // emitEntry().
    if (const auto line = inlineValue(*value))
        return *line + u'\n';
    QString out;
    emit(*value, 0, out);
    return out;
}

} // namespace parvalo::TextExtras
