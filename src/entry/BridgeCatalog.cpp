/*
 * Builds the JSON Schemas that tools/list shows a client, and the text that list_tools returns.
 * The helpers stack: typed starts a schema, limitedText, oneOf and closedObject add limits to it,
 * and stepList and the functions in Schemas combine them. Names of operations, jobs and presets
 * are read from Op, Job and Recipe, so schemas and text follow those lists. Nothing here checks
 * arguments; BridgeTools.cpp does that when a tool is called.
 */
#include "entry/Bridge.h"
#include "entry/BridgeSchemas.h"

namespace parvalo::Bridge {
namespace {

// std::invoke lets `name` be a data member such as &Recipe::title, a method such as &Op::rawValue
// or a plain function such as withParameter.
template <class Item>
QStringList namesOf(const QList<Item>& items, const auto& name)
{
    QStringList names;
    for (const Item& item : items)
        names.append(std::invoke(name, item));
    return names;
}

QStringList presetTitles()
{
    return namesOf(Recipe::defaults(), &Recipe::title);
}

Json typed(const char* type, Json::Object limits = {})
{
    limits.insert(limits.begin(), {u"type"_s, type});
    return Json::object(limits);
}

Json limitedText(int longest)
{
    return typed("string", {{u"maxLength"_s, longest}});
}

Json oneOf(const QStringList& names)
{
    return typed("string", {{u"enum"_s, names}});
}

Json closedObject(const QStringList& required, const Json::Object& properties)
{
    return typed(
        "object",
        {{u"required"_s, required}, {u"additionalProperties"_s, false}, {u"properties"_s, Json::object(properties)}});
}

// Only op is required, because the need for a number depends on the operation, which step checks
// later. The caller passes what differs: workflow sets minItems to 1, while text accepts an empty
// list.
Json stepList(const Json::Object& limits)
{
    Json list = typed("array", limits);
    list.set(u"maxItems"_s, Recipe::maximumSteps);
    list.set(u"items"_s, closedObject({u"op"_s}, {
                                                     {u"op"_s, oneOf(namesOf(Op::allCases(), &Op::rawValue))},
                                                     {u"number"_s, typed("integer", {{u"minimum"_s, 0}})},
                                                     {u"value"_s, limitedText(80)},
                                                 }));
    return list;
}

QString withParameter(Op op)
{
    // The number comes first: an operation whose tool has both a number and a text is listed with
    // its number and unit only.
    if (const auto& number = op.tool().number)
        return u"%1 (number, %2)"_s.arg(op.rawValue(), number->unit);
    return op.tool().text ? op.rawValue() + u" (value)"_s : op.rawValue();
}

} // namespace

Json Schemas::noArguments()
{
    return typed("object", {{u"properties"_s, Json::object()}});
}

Json Schemas::workflow(bool withNote)
{
    Json::Object properties{
        {u"title"_s, limitedText(120)},
        {u"job"_s, oneOf(namesOf(Job::allCases(), &Job::rawValue))},
        {u"steps"_s, stepList({{u"minItems"_s, 1}})},
    };
    if (withNote)
        properties.push_back({u"note"_s, limitedText(200)});
    return closedObject({u"title"_s, u"job"_s, u"steps"_s}, properties);
}

Json Schemas::text()
{
    const Json::Object properties{
        {u"text"_s, typed("string")},
        {u"preset"_s, typed("string")},
        {u"job"_s, oneOf({u"Text"_s, u"CSV"_s})},
        {u"steps"_s, stepList({})},
    };
    return closedObject({u"text"_s}, properties);
}

Json Schemas::preset()
{
    const Json properties = Json::object({{u"name"_s, oneOf(presetTitles())}});
    return typed("object", {{u"required"_s, QStringList{u"name"_s}}, {u"properties"_s, properties}});
}

QString catalog()
{
    QStringList lines;
    for (const Job job : Job::allCases())
        lines.append(job.rawValue() + u" — "_s + namesOf(Op::byJob(job), withParameter).join(u", "));
    lines.append(u"Add text operations after Read image text or Extract text. Images need JPEG, PNG or Read image "
                 "text. CSV to JSON permits Format JSON or Minify JSON after Rows to JSON. No file paths."_s);
    lines.append(u"Presets: "_s + presetTitles().join(u", "));
    return lines.join(u'\n');
}

} // namespace parvalo::Bridge
