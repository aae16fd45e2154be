#include "planning/Recipes.h"

#include "model/Query.h"
#include "planning/Attempt.h"
#include "planning/KindWords.h"
#include "planning/Phrasebook.h"
#include "planning/Planner.h"
#include "planning/Words.h"
#include "platform/base/Unicode.h"

#include <QHash>

#include <algorithm>

namespace parvalo::Recipes {
namespace {

QString searchedText(const Recipe& recipe)
{
    QString text = recipe.title + u' ' + recipe.job.rawValue();
    for (const Step& step : recipe.pipeline)
        text.append(u' ').append(step.op.tool().title).append(u' ').append(step.op.tool().about);
    return text;
}

/// A search holds every workflow against each keystroke. The ready-made ones never change, and one that was saved
/// anew is prepared anew.
QString searchable(const Recipe& recipe)
{
    constexpr qsizetype textsKept = 2000;
    thread_local QHash<QString, QString> kept;
    const QString text = searchedText(recipe);
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    if (kept.size() >= textsKept)
        kept.clear();
    return *kept.insert(text, Query::Matcher::prepared(text));
}

} // namespace

std::optional<Fault> fault(const Recipe& recipe)
{
    try {
        recipe.validate();
        return {};
    } catch (const Problem& problem) {
        // The problem line must say something, even of a rule that has no words of its own.
        const QString message =
            problem.errorDescription.isEmpty() ? u"Check this workflow."_s : problem.errorDescription;
        return Fault{problem.step, message};
    }
}

void insert(Recipe& recipe, const Step& step)
{
    QList<Step>& pipeline = recipe.pipeline;
    const auto output = std::ranges::find(pipeline, Op::Group::output, &Step::kind);
    if (output != pipeline.end() && step.kind() == Op::Group::output)
        *output = step;
    else if (step.kind() != Op::Group::rename && step.op.tool().suits(recipe.job))
        pipeline.insert(output, step);
    else
        pipeline.append(step);
}

std::function<bool(const Recipe&)> finder(const QString& query)
{
    const QString words = Unicode::trimWhiteSpace(Unicode::lower(query));
    if (words.isEmpty())
        return [](const Recipe&) { return true; };
    const QList<Op> ops = attempt([&] { return Phrasebook::parse(words).ops(); }).value_or(QList<Op>());
    return [query = Query::Matcher(words), ops](const Recipe& recipe) {
        return query.matchesPrepared(searchable(recipe))
               || std::ranges::any_of(ops, [&](Op op) { return recipe.has(op); });
    };
}

QStringList refinements(const Recipe& recipe)
{
    QStringList offered = Words::listed(KindWords::of(recipe.job).suggestions);
    offered.removeIf([&](const QString& suggestion) {
        // Labels are compared, because swapping a step for its twin with a new id is no change worth offering.
        const auto edited = attempt([&] { return Planner::edit(recipe, suggestion); });
        return !edited || edited->steps() == recipe.steps();
    });
    return offered;
}

} // namespace parvalo::Recipes
