#include "entry/Bridge.h"

#include "model/Brand.h"

namespace parvalo::Bridge {
namespace {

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

Json text(int longest)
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

Json stepList(const Json::Object& limits)
{
    Json list = typed("array", limits);
    list.set(u"maxItems"_s, Recipe::maximumSteps);
    list.set(u"items"_s, closedObject({u"op"_s}, {
                                                     {u"op"_s, oneOf(namesOf(Op::allCases(), &Op::rawValue))},
                                                     {u"number"_s, typed("integer", {{u"minimum"_s, 0}})},
                                                     {u"value"_s, text(80)},
                                                 }));
    return list;
}

Json workflowSchema(bool withNote)
{
    Json::Object properties{
        {u"title"_s, text(120)},
        {u"job"_s, oneOf(namesOf(Job::allCases(), &Job::rawValue))},
        {u"steps"_s, stepList({{u"minItems"_s, 1}})},
    };
    if (withNote)
        properties.push_back({u"note"_s, text(200)});
    return closedObject({u"title"_s, u"job"_s, u"steps"_s}, properties);
}

Json textSchema()
{
    const Json::Object properties{
        {u"text"_s, typed("string")},
        {u"preset"_s, typed("string")},
        {u"job"_s, oneOf({u"Text"_s, u"CSV"_s})},
        {u"steps"_s, stepList({})},
    };
    return closedObject({u"text"_s}, properties);
}

Json presetSchema()
{
    const Json properties = Json::object({{u"name"_s, oneOf(presetTitles())}});
    return typed("object", {{u"required"_s, QStringList{u"name"_s}}, {u"properties"_s, properties}});
}

Json tool(const char* name, const QString& description, const Json& schema)
{
    return Json::object({{u"name"_s, name}, {u"description"_s, description}, {u"inputSchema"_s, schema}});
}

QString withParameter(Op op)
{
    if (const auto& number = op.tool().number)
        return u"%1 (number, %2)"_s.arg(op.rawValue(), number->unit);
    return op.tool().text ? op.rawValue() + u" (value)"_s : op.rawValue();
}

} // namespace

Json tools()
{
    const Json noArguments = typed("object", {{u"properties"_s, Json::object()}});
    return Json::array({
        tool("list_tools", u"List local workflow steps and available presets."_s, noArguments),
        tool("create_workflow",
             u"Validate an ordered plan and return importable JSON. Give the user the JSON for Import > Paste "
             "workflow. Does not execute or access files."_s,
             workflowSchema(false)),
        tool("open_in_app",
             u"Open a drafted workflow in %1's editor so the user can review it, add files and run it themselves. Use "
             "this instead of asking the user to paste JSON. Nothing runs and no files are touched. Same fields as "
             "create_workflow, plus an optional short note to the user."_s.arg(Brand::name()),
             workflowSchema(true)),
        tool("transform_text",
             u"Run a text or CSV workflow on text you supply and return the result, for example JSON to YAML, decode "
             "a JWT, hashes, case changes or CSV to JSON. Give either a preset name or steps. No files are read or "
             "written. Up to 1 MB of text."_s,
             textSchema()),
        tool("list_favourites",
             u"Names of the workflows and tools the user has starred, to suggest familiar ones first."_s, noArguments),
        tool("get_preset", u"Return importable workflow JSON by preset name."_s, presetSchema()),
    });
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
