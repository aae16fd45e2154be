/*
 * Changes a workflow by a sentence of short, fixed commands, such as "1200 px and remove step 2".
 * The sentence is lowered and split into clauses, which are applied in turn to one copy. Each
 * clause is tried as a setting with a number first, and then as the name of an action to add. A
 * clause that fits neither throws, and the whole edit is dropped.
 */
#include "planning/Planner.h"

#include "model/OpCases.h"
#include "planning/Phrasebook.h"
#include "planning/Recipes.h"
#include "planning/Words.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Planner {
namespace {

// Each rule answers whether it applied.

bool removeStep(Recipe& recipe, qint64 number)
{
    // Steps are counted from 1, so 0 and numbers past the end are refused before the list is
    // touched.
    if (number < 1 || number > recipe.pipeline.size())
        return false;
    recipe.pipeline.removeAt(number - 1);
    return true;
}

bool setSize(Recipe& recipe, qint64 pixels)
{
    if (recipe.job != Job::image)
        return false;
    const auto needsSize = [](const Step& step) { return step.op == Op::pad || step.kind() == Op::Group::output; };
    // A new resize goes in front of the first pad or output step, or at the end when there is
    // neither. Greyscale, png becomes greyscale, resize, png.
    if (!recipe.has(Op::resize))
        recipe.pipeline.insert(std::ranges::find_if(recipe.pipeline, needsSize), Step(Op::resize));
    // Resize and pad share the size. If only one changed, the picture would no longer fit its
    // square.
    for (Step& step : recipe.pipeline) {
        if (step.op.isAny({Op::resize, Op::pad}))
            step.number = pixels;
    }
    return true;
}

bool setQuality(Recipe& recipe, qint64 percent)
{
    Phrasebook::setQuality(recipe, percent);
    return true;
}

bool setPercentage(Recipe& recipe, qint64 percent)
{
    // Only the first step that counts in percent is changed. Without one the rule doesn't apply.
    const auto step = std::ranges::find_if(recipe.pipeline, Phrasebook::isInPercent, &Step::op);
    if (step == recipe.pipeline.end())
        return false;
    step->number = percent;
    return true;
}

bool capSize(Recipe& recipe, qint64 kilobytes)
{
    if (recipe.job != Job::image)
        return false;
    Recipes::insert(recipe, Step(Op::budget, kilobytes));
    return true;
}

bool applySetting(Recipe& recipe, const QString& clause)
{
    struct Setting {
        Regex pattern;
        bool (*apply)(Recipe&, qint64);
    };
    // The patterns span the whole clause and expect lower case, and the first group is the number.
    static const Setting settings[] = {
        {Regex(u"^(?:remove|delete) step ([0-9]+)$"_s), removeStep},
        {Regex(u"^(?:make it |resize to |resize |make them )?([0-9]+) ?px$"_s), setSize},
        {Regex(u"^(?:quality |set quality to )([0-9]+)%$"_s), setQuality},
        {Regex(u"^([0-9]+)%$"_s), setPercentage},
        {Regex(u"^(?:compress to |under |below )([0-9]+) ?kb$"_s), capSize},
    };
    // Stops at the first rule that applies. A match whose rule refuses, or whose number can't be
    // read, counts as no match, and the clause is then tried as an action.
    return std::ranges::any_of(settings, [&](const Setting& setting) {
        const auto found = setting.pattern.first(clause);
        const auto number = found ? Numbers::integer(found->text(1)) : std::nullopt;
        return number && setting.apply(recipe, *number);
    });
}

std::optional<Op> operationIn(const QString& clause, Job job)
{
    static const Regex verb(u"^(?:add|export as|switch to|make it|convert to) "_s);
    return Phrasebook::editNamed(verb.replaced(clause, {}), job);
}

void addOperation(Recipe& recipe, const QString& clause)
{
    const auto op = operationIn(clause, recipe.job);
    // An action that needs text is refused, because a bare name doesn't say which text.
    if (!op || !recipe.choices().contains(*op) || op->tool().text)
        throw Problem(u"Use an action name, “remove step 2” or a setting such as “1200 px”."_s);
    Recipes::insert(recipe, *op == Op::pad && recipe.limit() > 0 ? Step(*op, recipe.limit()) : Step(*op));
}

} // namespace

Recipe legacyEdit(const Recipe& recipe, const QString& sentence)
{
    const QStringList clauses =
        Words::clauses(Unicode::lower(sentence),
                       {.links = {u" and ", u" then "}, .isEdge = Unicode::isWhiteSpace, .keepsBlank = true});
    if (clauses.isEmpty())
        throw Problem(u"Describe a change."_s);

    Recipe edited = recipe;
    // A clause sees what the earlier ones did: "remove step 2 and remove step 2" takes out the
    // original second and third steps.
    for (const QString& clause : clauses) {
        if (!applySetting(edited, clause))
            addOperation(edited, clause);
    }
    // The rules for sizes and percentages set numbers unchecked, so the result is validated once
    // at the end.
    edited.validate();
    return edited;
}

} // namespace parvalo::Planner
