/*
 * Writes workflows as JSON and reads them back, from the current form with a pipeline or the
 * legacy form with plain settings. A list is taken as legacy when all its items can be read that
 * way, and as current otherwise; the two are never mixed. load() stops at the first problem, while
 * salvage() goes on item by item and collects the failures. Both check for duplicate ids and
 * validate, which fromJson() leaves to its caller.
 */
#include "model/Recipe.h"

#include "platform/base/Json.h"
#include "platform/base/Problem.h"
#include "platform/base/Uuid.h"

#include <QSet>

namespace parvalo {
namespace {

/// A member that is stored as text, such as an id or a title from a catalogue.
template <class Value>
Value named(const Json& json, QStringView key, std::optional<Value> (*read)(QStringView))
{
    const QString text = json.requiredString(key);
    if (const auto value = read(text))
        return *value;
    throw Problem(u"The data couldn’t be read because “%1” isn’t a valid “%2”."_s.arg(text.left(80), key));
}

Step stepFromJson(const Json& json)
{
    const QUuid id = named(json, u"id", Uuid::parse);
    const Op op = named(json, u"op", Op::fromRawValue);
    // The operation has to be known first, since it decides what the stored number means. For one
    // that takes no number, a stored 5 is read as Step::unusedNumber.
    Step step{op, Step::readNumber(op, json.requiredInteger(u"number")), json.requiredString(u"value")};
    // Replaces the new id that the constructor made, so the step stays the same one from one
    // reading to the next.
    step.id = id;
    return step;
}

Recipe legacyFromJson(const Json& json)
{
    const Recipe::LegacySettings settings{json.requiredInteger(u"limit"), json.requiredBool(u"square"),
                                          json.requiredBool(u"png"), json.requiredInteger(u"quality")};
    // The legacy form has no steps, so they are made here with new ids at each reading. Only the
    // workflow's own id comes from the data.
    Recipe recipe =
        Recipe::fromSettings(json.requiredString(u"title"), named(json, u"job", Job::fromRawValue), settings);
    recipe.id = named(json, u"id", Uuid::parse);
    return recipe;
}

const Json::Array& storedItems(const Json& json)
{
    if (!json.isArray())
        throw Problem(u"The data couldn’t be read because it isn’t a list of workflows."_s);
    return json.items();
}

QList<Recipe> listFromJson(const Json& json, Recipe (*read)(const Json&))
{
    QList<Recipe> recipes;
    for (const Json& item : storedItems(json))
        recipes.append(read(item));
    return recipes;
}

QList<Recipe> storedList(const Json& json)
{
    try {
        // The legacy form goes first. An item written by toJson() has no "limit", so it throws
        // here and the list is read again as current.
        return listFromJson(json, legacyFromJson);
    } catch (const Problem&) {
        // When neither form fits, it is this second problem that the caller sees.
        return listFromJson(json, Recipe::fromJson);
    }
}

} // namespace

Json Recipe::toJson() const
{
    Json stepList = Json::array();
    for (const Step& step : pipeline) {
        stepList.append(Json::object({
            {u"id"_s, Uuid::text(step.id)},
            {u"op"_s, step.op.rawValue()},
            {u"number"_s, step.number},
            {u"value"_s, step.value},
        }));
    }
    // The version is written as the workflow holds it, not raised to currentVersion.
    return Json::object({
        {u"version"_s, version},
        {u"id"_s, Uuid::text(id)},
        {u"title"_s, title},
        {u"job"_s, job.rawValue()},
        {u"pipeline"_s, stepList},
    });
}

Recipe Recipe::fromJson(const Json& json)
{
    const qint64 version = json.requiredInteger(u"version");
    const QUuid id = named(json, u"id", Uuid::parse);
    Recipe recipe{json.requiredString(u"title"), named(json, u"job", Job::fromRawValue)};
    recipe.version = version;
    recipe.id = id;
    for (const Json& step : json.requiredArray(u"pipeline"))
        recipe.pipeline.append(stepFromJson(step));
    return recipe;
}

QByteArray Recipe::encode(const QList<Recipe>& recipes)
{
    Json list = Json::array();
    for (const Recipe& recipe : recipes)
        list.append(recipe.toJson());
    return list.data();
}

Recipe::Salvaged Recipe::salvage(const QByteArray& data)
{
    Salvaged salvaged;
    // Empty data counts as an empty list; it never reaches the parser.
    if (data.isEmpty())
        return salvaged;
    // Outside the try blocks, so data that can't be parsed is a Problem for the caller and not an
    // entry in the invalid list.
    const Json json = Json::parse(data);
    Recipe (*read)(const Json&) = Recipe::fromJson;
    try {
        // The result is dropped, as the call only finds out whether all items are legacy. If one
        // isn't, every item is read as current.
        listFromJson(json, legacyFromJson);
        read = legacyFromJson;
    } catch (const Problem&) {
        // Read each on its own below.
    }
    // Each on its own, so that a step that can't be read, such as one of an operation that has gone, costs only its
    // own workflow.
    QSet<QUuid> ids;
    for (const Json& item : storedItems(json)) {
        try {
            const Recipe recipe = read(item);
            // The set holds only accepted workflows. Of two with the same id the later is left
            // out, unless the earlier had already failed validation.
            if (ids.contains(recipe.id))
                throw Problem(u"Duplicate workflow IDs."_s);
            recipe.validate();
            ids.insert(recipe.id);
            salvaged.valid.append(recipe);
        } catch (const Problem& problem) {
            // The title is taken from the raw item, because reading may have failed before there
            // was a workflow. Without a title the quotes stay empty.
            salvaged.invalid.append(
                u"“%1”: %2"_s.arg(item[u"title"].string().value_or(QString()), problem.errorDescription));
        }
    }
    return salvaged;
}

QList<Recipe> Recipe::load(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    const QList<Recipe> recipes = storedList(Json::parse(data));
    QSet<QUuid> ids;
    for (const Recipe& recipe : recipes)
        ids.insert(recipe.id);
    // The set keeps each id once, so three workflows of which two share an id give 2 against 3.
    if (ids.size() != recipes.size())
        throw Problem(u"Duplicate workflow IDs."_s);
    for (const Recipe& recipe : recipes)
        recipe.validate();
    return recipes;
}

} // namespace parvalo
