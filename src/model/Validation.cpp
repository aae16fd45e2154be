/*
 * Decides whether a recipe can be run, and throws a Problem at the first rule that it breaks.
 * Recipe::validate() checks the title, version and step count, then hands over to three passes.
 * checkSteps() walks the pipeline in order and looks at each step's place, number and text.
 * checkOutput() compares the output with the rest of the recipe, and checkCombinations() refuses
 * steps that clash with one another. Problems with one step carry its ID, while those with the
 * whole recipe carry none. Nothing is changed in the recipe.
 */
#include "model/Recipe.h"

#include "model/OpCases.h"
#include "platform/base/Regex.h"
#include "platform/base/Unicode.h"

#include <QSet>

#include <algorithm>

namespace parvalo {
namespace {

// Arguments are evaluated before the call, even when the rule holds, so callers pass literals
// here. Messages that have to be put together are thrown directly instead, and are built only on
// failure.
void require(bool holds, QStringView message, std::optional<QUuid> step = {})
{
    if (!holds)
        throw Problem(message.toString(), step);
}

bool hasSeparator(const QString& text)
{
    return text.contains(u'/') || text.contains(u':');
}

// Both sides must lie between 1 and 100: 16:9 passes, while 0:9 and 101:100 don't. Text that
// Recipe::ratio() can't read gives no value and counts as false.
bool isRatio(const QString& text)
{
    const auto isSide = [](qint64 side) { return side >= 1 && side <= 100; };
    const auto ratio = Recipe::ratio(text);
    return ratio && isSide(ratio->width) && isSide(ratio->height);
}

// Applies the one text rule that the step's tool names. Call it just for tools that take text, as
// checkSteps() does.
void checkText(const Step& step)
{
    const QString& text = step.value;
    const qsizetype length = Unicode::count(text);
    const bool hasControl = Unicode::containsCodePoint(text, Unicode::isControl);
    const bool hasLineBreak = Unicode::containsCodePoint(text, Unicode::isLineBreak);

    using enum Tool::TextRule;
    switch (step.op.tool().rule) {
    case oldNew:
        // The equals sign must come after at least one character. "=final" finds it at 0 and text
        // without one gives -1, so both fail, but "draft=" passes and leaves the new part empty.
        require(text.indexOf(u'=') > 0 && length <= 200, u"Write it as old=new, such as draft=final.", step.id);
        // Only replaceName is held to the separator rule. Other steps with an old=new text may
        // contain slashes and colons.
        require(step.op != Op::replaceName || !hasSeparator(text), u"Names can't contain slashes or colons.", step.id);
        break;
    case ratio: require(isRatio(text), u"Write the ratio as width:height, such as 16:9.", step.id); break;
    case oneLine:
        require(length > 0 && length <= 100 && !hasLineBreak, u"Enter up to 100 characters on one line.", step.id);
        break;
    case stamp:
        // Trimming serves only to refuse a stamp made of spaces. The length is that of the
        // untrimmed text, so outer spaces count towards the 60.
        require(!Unicode::trimSpaces(text).isEmpty() && length <= 60 && !hasControl && !hasLineBreak,
                u"Enter up to 60 characters of stamp text.", step.id);
        break;
    case pages: require(Recipe::pageRanges(text).has_value(), u"Enter pages such as 1-3 or 2, 5-7.", step.id); break;
    case expression: {
        require(length > 0 && length <= 120, u"Enter a short expression.", step.id);
        // Nothing reads this object: constructing it is what puts the pattern to the test. The
        // braces around the case keep its initialisation out of reach of the labels below, which
        // the language requires.
        const Regex compiles(text);
        break;
    }
    case fragment:
        // This limit is in UTF-8 bytes, unlike the others, so 80 plain letters fit but only 40 of
        // a two-byte letter such as é.
        require(length > 0 && text.toUtf8().size() <= 80 && !hasSeparator(text) && !hasControl && !hasLineBreak,
                u"Enter a short filename fragment without slashes or colons.", step.id);
        break;
    case none: break;
    }
}

/// Whether the recipe's output is of the kind that the trait names.
bool outputIs(const Recipe& recipe, bool Tool::Traits::*trait)
{
    // A recipe without an output has none of the traits, so the result is false and not an error.
    const auto output = recipe.output();
    return output && output->tool().traits.*trait;
}

// After an output step, the file is no longer what the recipe took in. Renaming is still judged by
// the recipe's job, but change steps after a text output are judged against Job::text. Apart from
// those, only pretty and compact may follow, and only after json.
bool mayFollow(Op output, Op op, Job job)
{
    const Tool& tool = op.tool();
    if (tool.kind == Op::Group::rename)
        return tool.suits(job);
    if (output.writesText())
        return tool.kind == Op::Group::change && tool.suits(Job::text);
    return output == Op::json && op.isAny({Op::pretty, Op::compact});
}

void checkSteps(const Recipe& recipe)
{
    // Points to the latest output step passed so far, and is null before the first one. It points
    // into the recipe's own pipeline, so the loop must go on by reference.
    const Step* output = nullptr;
    for (const Step& step : recipe.pipeline) {
        const Tool& tool = step.op.tool();
        require(tool.text || step.value.isEmpty(), u"Only named steps accept text parameters.", step.id);

        if (!(output ? mayFollow(output->op, step.op, recipe.job) : tool.suits(recipe.job)))
            throw Problem(u"Move %1 before the output step or choose a compatible action."_s.arg(tool.title), step.id);
        // Set after the check above, so an output step is judged by what came before it and not by
        // itself.
        if (tool.kind == Op::Group::output)
            output = &step;

        // The range is fetched for any step, but compared only where the tool takes a number, so a
        // leftover number elsewhere does no harm.
        if (const Op::Range range = step.op.range(); tool.number && !range.contains(step.number))
            throw Problem(u"%1 requires %2–%3."_s.arg(tool.title).arg(range.lower).arg(range.upper), step.id);
        if (tool.text)
            checkText(step);
    }
}

void checkOutput(const Recipe& recipe)
{
    const Job job = recipe.job;
    require(!job.needsOutput() || recipe.output(), u"Choose an output format.");

    require(!outputIs(recipe, &Tool::Traits::runsAlone) || recipe.pipeline.size() == 1,
            u"This batch operation runs alone.");

    // The loop below concerns outputs that listen to the sound, where a step that only alters the
    // picture would have no effect.
    if (!outputIs(recipe, &Tool::Traits::listens))
        return;
    for (const Step& step : recipe.pipeline) {
        // Steps that don't suit the job are passed over below: checkSteps() may have let them
        // follow the output, as with a change to the text that it wrote.
        const bool isHonoured = step.kind() == Op::Group::output || step.op.tool().traits.shapesSound;
        if (!isHonoured && step.op.tool().suits(job)) {
            throw Problem(u"Transcription listens to the sound, so %1 doesn't apply."_s.arg(step.op.rawValue()),
                          step.id);
        }
    }
}

void checkCombinations(const Recipe& recipe)
{
    // The reverse of require(): it takes the clash itself and throws when that is true. No step is
    // named, as the fault lies between steps.
    const auto refuse = [](bool clashes, QStringView message) { require(!clashes, message); };
    const auto isRepeated = [&](Op op) { return std::ranges::count(recipe.pipeline, op, &Step::op) > 1; };
    const bool holdsSubtitles = outputIs(recipe, &Tool::Traits::holdsSubtitles);
    const bool filtersVideo =
        std::ranges::any_of(recipe.pipeline, [](const Step& step) { return step.op.tool().traits.filtersVideo; });

    // The mute output is let through here as well, but not in the next check, which is about
    // subtitles carried as such.
    refuse(recipe.has(Op::burnSubtitles) && !holdsSubtitles && !recipe.outputIsAny({Op::mute}),
           u"Burned-in subtitles need a video output: MP4 or MOV.");
    refuse(recipe.has(Op::subtitles) && !holdsSubtitles,
           u"Subtitles go into MP4 or MOV. Choose one of those as the output.");
    refuse(recipe.has(Op::mp3) && recipe.job == Job::video && filtersVideo, u"Video filters cannot affect MP3 audio.");
    refuse(recipe.has(Op::volume) && outputIs(recipe, &Tool::Traits::soundless),
           u"This output has no sound to change.");
    refuse(recipe.has(Op::speed) && recipe.has(Op::frame), u"Set the frame time directly.");
    // One start together with one duration is fine. Two of either are refused.
    refuse(isRepeated(Op::start) || isRepeated(Op::duration), u"Use one start and one duration.");
    refuse(recipe.has(Op::frame) && recipe.hasAny({Op::start, Op::duration}), u"Set the frame time directly.");
    refuse(recipe.has(Op::gif) && recipe.has(Op::duration), u"Use GIF preview duration.");
    refuse(isRepeated(Op::merge), u"Use Merge once.");
}

} // namespace

// The order decides which message the user sees when several rules are broken, since the first
// throw ends the check.
void Recipe::validate() const
{
    require(version == currentVersion && !Unicode::trimWhiteSpace(title).isEmpty() && Unicode::count(title) <= 120,
            u"Check the workflow name and version.");

    // Equal IDs collapse in the set, so three steps of which two share an ID leave a size of 2 and
    // fail the comparison below. Problems point to steps by ID, which works only if those are
    // distinct.
    QSet<QUuid> ids;
    for (const Step& step : pipeline)
        ids.insert(step.id);
    // The message spells out the limit itself, so it has to be kept in step with maximumSteps.
    require(!pipeline.isEmpty() && pipeline.size() <= maximumSteps && ids.size() == pipeline.size(),
            u"Choose between 1 and 32 steps with distinct IDs.");

    checkSteps(*this);
    checkOutput(*this);
    checkCombinations(*this);
}

} // namespace parvalo
