#include "planning/Recipes.h"

#include "model/Query.h"
#include "planning/Attempt.h"
#include "planning/Phrasebook.h"
#include "planning/Planner.h"
#include "platform/base/Unicode.h"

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

QStringList suggestions(Job job)
{
    switch (job) {
    case Job::image:
        return {u"800 px"_s,       u"switch to WebP"_s, u"under 200 KB"_s,         u"greyscale"_s,
                u"white square"_s, u"prefix web-"_s,    u"switch to JPEG at 80%"_s};
    case Job::pdf: return {u"reverse pages"_s, u"extract text"_s, u"odd pages"_s, u"split pages"_s, u"merge"_s};
    case Job::text:
        return {u"trim lines"_s, u"remove duplicates"_s, u"sort lines"_s, u"lowercase"_s, u"line numbers"_s};
    case Job::csv:
        return {u"trim cells"_s, u"remove duplicate rows"_s, u"sort rows"_s, u"to JSON"_s, u"markdown table"_s};
    case Job::files: return {u"number files"_s, u"slugify names"_s, u"prefix new-"_s, u"lowercase names"_s};
    case Job::hash: return {u"switch to SHA-512"_s, u"switch to SHA-256"_s, u"find duplicates"_s};
    case Job::audio: return {u"normalise"_s, u"switch to WAV"_s, u"mono"_s, u"first 30 seconds"_s, u"switch to MP3"_s};
    case Job::video:
        return {u"first 10 seconds"_s, u"mute"_s, u"switch to GIF"_s, u"720p"_s, u"skip first 2 seconds"_s};
    case Job::document: return {u"switch to PDF"_s, u"switch to RTF"_s, u"switch to Word"_s, u"extract text"_s};
    }
    return {};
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
    return [words, ops](const Recipe& recipe) {
        return Query::matches(words, searchedText(recipe))
               || std::ranges::any_of(ops, [&](Op op) { return recipe.has(op); });
    };
}

QStringList refinements(const Recipe& recipe)
{
    QStringList offered = suggestions(recipe.job);
    offered.removeIf([&](const QString& suggestion) {
        // Labels are compared, because swapping a step for its twin with a new id is no change worth offering.
        const auto edited = attempt([&] { return Planner::edit(recipe, suggestion); });
        return !edited || edited->steps() == recipe.steps();
    });
    return offered;
}

} // namespace parvalo::Recipes
