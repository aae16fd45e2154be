/*
 * Writes the operation menu and JSON schema pieces that go into a request, and reads the steps
 * that come back. Reading is lenient about fields but strict about the list: a missing operation,
 * number or value becomes empty or 0, while one item that isn't an object discards every step.
 */
#include "planning/PlanFormat.h"

#include <algorithm>

namespace parvalo::PlanFormat {
namespace {

QString line(const Tool& tool)
{
    QString text = u"- %1"_s.arg(tool.title);
    if (tool.number)
        text.append(u" (number in %1)"_s.arg(tool.number->unit));
    if (tool.text)
        text.append(u" (text)");
    text.append(u": ");
    if (const auto sentences = tool.about.split(u'.', Qt::SkipEmptyParts); !sentences.isEmpty())
        text.append(sentences.first()).append(u'.');
    return text;
}

} // namespace

QString menu(const QList<Op>& ops)
{
    QStringList lines;
    for (const Op op : ops)
        lines.append(line(op.tool()));
    return lines.join(u'\n');
}

Json typed(const char* type, Json::Object keywords)
{
    // Inserted in front, so "type" leads the object whatever keywords follow.
    keywords.insert(keywords.begin(), {u"type"_s, type});
    return Json::object(std::move(keywords));
}

Json objectWith(const Json::Object& properties, bool strict)
{
    QStringList names;
    for (const Json::Member& property : properties)
        names.append(property.key);
    Json schema = typed("object", {{u"required"_s, names}, {u"properties"_s, Json::object(properties)}});
    if (strict)
        schema.set(u"additionalProperties"_s, false);
    return schema;
}

const Json::Array& objectsIn(const Json& list)
{
    // The result is a reference, so a rejected list needs an empty array that outlives the call.
    // An accepted one lives only as long as its Json.
    static const Json::Array none;
    return std::ranges::all_of(list.items(), &Json::isObject) ? list.items() : none;
}

QList<Planner::PlanPiece> pieces(const Json& steps)
{
    QList<Planner::PlanPiece> read;
    for (const Json& step : objectsIn(steps)) {
        read.append({step[u"operation"].string().value_or(QString()), step[u"number"].integer().value_or(0),
                     step[u"value"].string().value_or(QString())});
    }
    return read;
}

} // namespace parvalo::PlanFormat
