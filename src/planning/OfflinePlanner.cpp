/*
 * Understands descriptions without a model, by trying a fixed series of readings. A ready-made
 * title comes first, then the phrasebook, then the older sentence forms, which run from exact
 * shortcuts to a small grammar for image exports. Text is trimmed and lowered before the older
 * forms see it, and their patterns depend on that. A reading that doesn't fit gives nothing or
 * throws a Problem, and the next one has its turn.
 */
#include "planning/Planner.h"

#include "model/OpCases.h"
#include "planning/Attempt.h"
#include "planning/Phrasebook.h"
#include "planning/Words.h"
#include "platform/base/Numbers.h"
#include "platform/base/Unicode.h"

#include <algorithm>

namespace parvalo::Planner {
namespace {

QString normalised(const QString& description)
{
    return Unicode::trimWhiteSpace(Unicode::lower(description));
}

Recipe validated(const Recipe& recipe)
{
    recipe.validate();
    return recipe;
}

std::optional<Recipe> readyMade(const QString& text)
{
    for (const Recipe& recipe : Recipe::defaults()) {
        if (Unicode::equal(Unicode::lower(recipe.title), text))
            return recipe;
    }
    return {};
}

std::optional<Recipe> webpShortcut(const QString& text)
{
    if (text == u"convert to webp" || text == u"webp" || text == u"optimise for web")
        return Recipe(u"WebP export"_s, Job::image, {Op::webp});
    return {};
}

std::optional<Recipe> sizeCap(const QString& text)
{
    // Must match the whole text: "compress to 300 kb" gives one budget step of 300.
    static const Regex pattern(u"^(?:compress|compress images|jpeg) (?:to|under|below) ([0-9]+) ?kb$"_s);
    const auto found = pattern.first(text);
    const auto kilobytes = found ? Numbers::integer(found->text(1)) : std::nullopt;
    if (!kilobytes)
        return {};
    return validated(Recipe::withSteps(u"JPEG size cap"_s, Job::image, {Step(Op::budget, *kilobytes)}));
}

std::optional<Recipe> forFirstKindThatFits(const QList<Op>& ops)
{
    // Renaming steps alone are taken for files of any kind. Otherwise the kinds are tried in their
    // order, and the first whose recipe validates wins. The list must not be empty, as its first
    // op gives the title.
    const bool onlyRenames = std::ranges::all_of(ops, [](Op op) { return op.tool().kind == Op::Group::rename; });
    for (const Job job : onlyRenames ? QList<Job>{Job::files} : Job::allCases()) {
        Recipe recipe(ops.first().rawValue(), job, ops);
        // An image recipe gets a png output when it has none. The recipe is built anew for each
        // kind, so this step doesn't reach the next one.
        if (job == Job::image && !recipe.output())
            recipe.pipeline.append(Step(Op::png));
        if (auto valid = attempt([&] { return validated(recipe); }))
            return valid;
    }
    return {};
}

std::optional<Recipe> chainedNames(const QString& text)
{
    const QStringList parts = Words::clauses(
        text, {.links = {u" and then ", u" then ", u" and "}, .isEdge = Unicode::isSpaceOrTab, .keepsBlank = true});

    // Sizes such as "800 px" aren't action names, so these sentences go through the editing rules,
    // starting from a plain png export. If that fails, the parts are still tried as names.
    if (parts.size() >= 2 && (text.contains(u"px") || text.contains(u"webp") || text.contains(u"heic"))) {
        if (auto edited = attempt([&] { return legacyEdit(Recipe(u"Image export"_s, Job::image, {Op::png}), text); }))
            return edited;
    }
    QList<Op> ops;
    for (const QString& part : parts) {
        const auto op = Phrasebook::legacyNamed(part);
        // One unknown part rejects the whole chain, so that no part of the request is dropped
        // silently.
        if (!op)
            return {};
        ops.append(*op);
    }
    return ops.isEmpty() ? std::nullopt : forFirstKindThatFits(ops);
}

Problem imageHint()
{
    return Problem(u"Try “1200 px white square, JPEG at 85%” or “Convert to PNG”. You can also enter a preset name or "
                   u"link steps with “then”."_s);
}

/// What a sentence such as "fit on a 1200 px white square, jpeg at 85%" asks for.
struct ImageRequest {
    std::optional<qint64> size;
    std::optional<qint64> quality;
    bool square = false;
    bool png = false;
    bool jpeg = false;
};

std::optional<qint64> numberFor(Op op, QStringView digits)
{
    const auto number = Numbers::integer(digits);
    return number && op.range().contains(*number) ? number : std::nullopt;
}

ImageRequest imageRequest(QStringView sentence)
{
    // These words carry no number and are passed over. Anything else has to be a size or a
    // percentage, so an unknown word is refused instead of ignored.
    static const QStringList known = u"resize to fit on a white square canvas and export as convert png jpeg jpg at "
                                     u"quality px pixels image images my make these please"_s.split(u' ');
    // The percent sign belongs to the word, which keeps "85%" whole and apart from a size.
    const QStringList words = Words::runs(
        sentence, [](char32_t first) { return Unicode::isLetter(first) || Unicode::isNumber(first) || first == '%'; });

    ImageRequest request{.square = words.contains(u"square"),
                         .png = words.contains(u"png"),
                         .jpeg = words.contains(u"jpg") || words.contains(u"jpeg")};
    for (const QString& word : words) {
        if (known.contains(word))
            continue;
        const bool isPercentage = word.endsWith(u'%');
        // Refers to the field itself, so one check catches a second size or a second percentage,
        // as in "800 px 1200 px".
        std::optional<qint64>& setting = isPercentage ? request.quality : request.size;
        if (setting)
            throw imageHint();
        setting = isPercentage ? numberFor(Op::jpeg, word.chopped(1))
                               : numberFor(Op::resize, word.endsWith(u"px") ? word.chopped(2) : word);
        // Reached for an unknown word and for a number outside the range of the resize or jpeg
        // step.
        if (!setting)
            throw imageHint();
    }
    return request;
}

Recipe imageSentence(const QString& text)
{
    constexpr QStringView cutoutWords = u"remove background";
    const bool cutout = text.startsWith(u"remove background, ") || text.startsWith(u"remove background and ");
    // Cuts off the cutout words so that they aren't read as settings. The comma or "and" left in
    // front does no harm.
    const auto [size, quality, square, png, jpeg] = imageRequest(text.sliced(cutout ? cutoutWords.size() : 0));
    // Needs a format or a size, and a size for a square. Png takes neither jpeg nor a quality. A
    // hyphen is refused because the split into words drops it, and "-800 px" would pass for 800.
    if (!(png || jpeg || size) || (square && !size) || (png && (jpeg || quality)) || text.contains(u'-'))
        throw imageHint();

    Recipe recipe(square ? u"Square images"_s : u"Image export"_s, Job::image);
    if (cutout)
        recipe.pipeline.append(Step(Op::cutout));
    if (size)
        recipe.pipeline.append(Step(Op::resize, *size));
    if (square)
        recipe.pipeline.append(Step(Op::pad, *size));
    // A cutout stays png unless jpeg or a quality is asked for. "1200 px white square, jpeg at
    // 85%" gives resize 1200, pad 1200 and jpeg 85.
    const bool keepsTransparency = png || (cutout && !quality && !jpeg);
    recipe.pipeline.append(Phrasebook::step(keepsTransparency ? Op::png : Op::jpeg, {.number = quality}));
    return validated(recipe);
}

} // namespace

Recipe offline(const QString& description, std::optional<Job> prefer)
{
    if (const auto recipe = readyMade(normalised(description)))
        return *recipe;
    try {
        return Phrasebook::compose(description, prefer);
    } catch (const Problem&) {
        // The older forms' own Problem is swallowed here, so when they fail too, the phrasebook's
        // Problem is the one thrown on.
        if (const auto recipe = attempt([&] { return legacy(description); }))
            return *recipe;
        throw;
    }
}

Recipe legacy(const QString& description)
{
    const QString text = normalised(description);
    // The order matters, from exact texts to looser ones, and the first result wins. The image
    // grammar comes last because it throws instead of giving nothing.
    for (const auto stage : {readyMade, webpShortcut, sizeCap, chainedNames}) {
        if (const auto recipe = stage(text))
            return *recipe;
    }
    return imageSentence(text);
}

Recipe edit(const Recipe& recipe, const QString& sentence)
{
    const auto edited = attempt([&] { return legacyEdit(recipe, sentence); });
    // An edit that leaves the steps as they were counts as not understood, and the phrasebook gets
    // the sentence instead.
    return edited && edited->pipeline != recipe.pipeline ? *edited : Phrasebook::amend(recipe, sentence);
}

} // namespace parvalo::Planner
