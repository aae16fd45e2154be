/*
 * Builds a new workflow from a description. compose() has the text parsed into phrases and tries
 * the kinds of file in order of likelihood: steps() picks for each phrase an option that the kind
 * can do, and arrange() sorts the steps, completes them and has the result validated. A favoured
 * kind that works is taken at once, and so is a kind that skips no phrase; otherwise the kind with
 * the fewest skipped phrases wins. step(), setQuality() and isRedaction() also serve the code that
 * amends workflows.
 */
#include "planning/Phrasebook.h"

#include "model/OpCases.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Phrasebook {
namespace {

constexpr qsizetype stepsInTitle = 3;
// arrange() gets the JPEG default only when a quality was given, and then writes that quality over
// this number.
constexpr qint64 defaultQuality = 85;

/// A repeated operation replaces the earlier step, but a redaction of another text must not uncover the first.
bool supersedes(const Step& later, const Step& earlier)
{
    return later.op == earlier.op && (!isRedaction(later.op) || Unicode::equal(later.value, earlier.value));
}

std::optional<Step> defaultOutput(Job job, bool hasQuality)
{
    switch (job) {
    case Job::image: return hasQuality ? Step(Op::jpeg, defaultQuality) : Step(Op::png);
    case Job::audio: return Step(Op::mp3);
    case Job::video: return Step(Op::mp4);
    case Job::document: return Step(Op::docPDF);
    case Job::pdf:
    case Job::text:
    case Job::csv:
    case Job::files:
    case Job::hash: return {};
    }
    Q_UNREACHABLE();
}

/// A white square is as large as the picture was resized to.
void matchSquareToSize(QList<Step>& changes)
{
    // A resize to 800 with a square of 1000 makes both 800. A square alone gets a resize to its
    // own number, inserted right before it.
    const auto square = std::ranges::find(changes, Op(Op::pad), &Step::op);
    if (square == changes.end())
        return;
    if (const auto resize = std::ranges::find(changes, Op(Op::resize), &Step::op); resize != changes.end())
        square->number = resize->number;
    else
        changes.insert(square, Step(Op::resize, square->number));
}

/// A GIF preview carries its own duration.
void foldDurationIntoGif(QList<Step>& changes, Step& output)
{
    const auto duration = std::ranges::find(changes, Op(Op::duration), &Step::op);
    if (output.op != Op::gif || duration == changes.end())
        return;
    output.number = duration->number;
    changes.erase(duration);
}

QString titleOf(const QList<Step>& pipeline)
{
    QStringList titles;
    for (const Step& step : pipeline.mid(0, stepsInTitle))
        titles.append(step.op.rawValue());
    return titles.join(u" + ");
}

bool onlyRenames(const Parsed& parsed)
{
    return std::ranges::none_of(parsed.found, &Match::quality)
           && std::ranges::all_of(parsed.ops(), [](Op op) { return op.tool().kind == Op::Group::rename; });
}

// Duplicates keep their first place, so the order is favoured kinds, then files if the phrases
// only rename, then the rest.
QList<Job> candidateKinds(const QList<Job>& favoured, const Parsed& parsed)
{
    const QList<Job> forRenaming = onlyRenames(parsed) ? QList<Job>{Job::files} : QList<Job>();
    QList<Job> kinds;
    for (const Job job : favoured + forRenaming + Job::allCases()) {
        if (!kinds.contains(job))
            kinds.append(job);
    }
    return kinds;
}

/// The titles of the kinds of file that can do the phrase.
QStringList homes(const Match& phrase)
{
    QStringList titles;
    for (const Job job : Job::allCases()) {
        if (phrase.optionAmong(Op::byJob(job)))
            titles.append(job.rawValue());
    }
    return titles;
}

Problem conflict(QList<Match> required)
{
    // Quality and optional phrases don't rule out a kind in steps(), so they can't be part of the
    // conflict.
    required.removeIf([](const Match& phrase) { return phrase.quality || phrase.optional; });
    QList<QStringList> kinds;
    std::ranges::transform(required, std::back_inserter(kinds), homes);

    // Looks for two phrases with no kind in common. Three phrases may overlap in pairs yet share
    // no kind, such as image or PDF, PDF or text, and image or text; the general message is for
    // them.
    for (qsizetype one = 0; one < required.size(); ++one) {
        for (qsizetype other = 0; other < required.size(); ++other) {
            if (std::ranges::find_first_of(kinds[one], kinds[other]) != kinds[one].end())
                continue;
            return Problem(u"“%1” works with %2 but “%3” works with %4. Describe one file type at a time."_s.arg(
                required[one].phrase, kinds[one].join(u" or "), required[other].phrase, kinds[other].join(u" or ")));
        }
    }
    return Problem(u"These steps can’t be combined in one workflow. Try fewer steps."_s);
}

} // namespace

bool isInPercent(Op op)
{
    return op.tool().number && op.tool().number->unit == u"%";
}

bool isRedaction(Op op)
{
    return op.isAny({Op::redact, Op::redactImage});
}

void setQuality(Recipe& recipe, std::optional<qint64> quality)
{
    const auto output = std::ranges::find_if(
        recipe.pipeline, [](const Step& step) { return step.kind() == Op::Group::output && isInPercent(step.op); });
    if (output == recipe.pipeline.end() || !quality)
        throw Problem(u"A quality percentage needs JPEG, WebP or HEIC output."_s);
    output->number = *quality;
}

// Starts from the example values, so a phrase that gives no number or text still makes a complete
// step. “first 3 pages” turns into the text “1-3”.
Step step(Op op, const Option& option)
{
    Step made = Step::example(op);
    // "first 0 pages" keeps "1-0", which validation refuses, rather than the default pages.
    if (op == Op::keepPages && option.number)
        made.value = option.number == 1 ? u"1"_s : u"1-%1"_s.arg(*option.number);
    if (op.tool().number && option.number)
        made.number = *option.number;
    if (op.tool().text && option.value)
        made.value = *option.value;
    return made;
}

// Gives nothing as soon as a required phrase has no option for this kind of file, whereas optional
// phrases are only counted as skipped.
std::optional<Steps> steps(const QList<Match>& found, Job job)
{
    Recipe soFar({}, job);
    Steps result;
    for (const Match& phrase : found) {
        if (phrase.quality) {
            result.quality = phrase.number;
        } else if (const Option* option = phrase.optionAmong(soFar.choices())) {
            for (const Op op : option->ops) {
                const Step added = step(op, *option);
                soFar.pipeline.removeIf([&](const Step& earlier) { return supersedes(added, earlier); });
                soFar.pipeline.append(added);
            }
        } else if (phrase.optional) {
            ++result.skipped;
        } else {
            return {};
        }
    }
    // A quality alone is enough: “80% quality” has no steps, but for images arrange() adds a JPEG
    // output and sets it to 80.
    if (soFar.pipeline.isEmpty() && !result.quality)
        return {};
    result.steps = soFar.pipeline;
    return result;
}

Recipe arrange(Job job, const QList<Step>& steps, std::optional<qint64> quality)
{
    QList<Step> changes;
    std::optional<Step> output = defaultOutput(job, quality.has_value());
    QList<Step> extras;
    QList<Step> renames;
    // The last output named replaces earlier ones and the default. Steps that don't suit the job
    // come after the output, and renames come last.
    for (const Step& step : steps) {
        if (step.kind() == Op::Group::output)
            output = step;
        else if (step.kind() == Op::Group::rename)
            renames.append(step);
        else
            (step.op.tool().suits(job) ? changes : extras).append(step);
    }
    matchSquareToSize(changes);
    if (output) {
        foldDurationIntoGif(changes, *output);
        changes.append(*output);
    }

    const QList<Step> pipeline = changes + extras + renames;
    Recipe recipe = Recipe::withSteps(titleOf(pipeline), job, pipeline);
    // Needs the finished pipeline, since setQuality() looks for the output step in it.
    if (quality)
        setQuality(recipe, quality);
    if (pipeline.isEmpty())
        throw Problem(u"Describe at least one action."_s);
    recipe.validate();
    return recipe;
}

Recipe compose(const QString& description, std::optional<Job> prefer)
{
    const Parsed parsed = parse(description);
    QList<Job> favoured = parsed.jobs;
    if (prefer)
        favoured.prepend(*prefer);

    std::optional<Recipe> best;
    int fewestSkipped = 0;
    std::optional<Problem> firstProblem;
    for (const Job job : candidateKinds(favoured, parsed)) {
        const auto built = steps(parsed.found, job);
        if (!built)
            continue;
        try {
            Recipe recipe = arrange(job, built->steps, built->quality);
            if (favoured.contains(job) || built->skipped == 0)
                return recipe;
            // On a tie the earlier kind stays, since it was the likelier one.
            if (!best || built->skipped < fewestSkipped) {
                best = recipe;
                fewestSkipped = built->skipped;
            }
        } catch (const Problem& problem) {
            // Only the first problem is kept, because it belongs to the likeliest kind that got as
            // far as arrange().
            if (!firstProblem)
                firstProblem = problem;
        }
    }
    if (best)
        return *best;
    // Without a problem, steps() found nothing to build for any kind, and conflict() explains it
    // from the phrases.
    throw firstProblem ? *firstProblem : conflict(parsed.found);
}

} // namespace parvalo::Phrasebook
