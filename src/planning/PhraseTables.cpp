/*
 * Holds the vocabulary that descriptions are matched against: rules made from the operation
 * catalogue and the combos, titles, hints, fillers and the clause separator. Each shared table is
 * a local static, built on first use and then handed out by const reference. Some builders call
 * others, rules() needing combos() and fillers() needing hints(), so a call back the other way
 * would re-enter an unfinished static. The older wordings are compared as plain text, with the
 * titles as a fallback.
 */
#include "planning/Phrasebook.h"

#include "model/OpCases.h"
#include "planning/KindWords.h"
#include "planning/Words.h"
#include "platform/base/Unicode.h"

#include <algorithm>
#include <span>

namespace parvalo::Phrasebook {
namespace {

// Scale of the megabyte rule: "under 5 mb" captures 5, and 5 × 1024 makes 5120 kilobytes.
constexpr qint64 kilobytesPerMegabyte = 1024;

struct Phrase {
    QStringView pattern;
    QList<Op> ops;
    qint64 scale = 1;
    bool quality = false;
    bool optional = false;
};

Rule compiled(const Phrase& phrase)
{
    const QString pattern = phrase.pattern.toString();
    return {pattern, anchored(pattern), phrase.ops, phrase.scale, phrase.quality, phrase.optional};
}

/// Words that the older rules take for an operation, besides its title. They look up the whole of a clause.
struct OlderPhrase {
    QStringView words;
    Op op;
    std::optional<Job> only = {}; ///< The words name this operation only in a workflow of this kind.
};

/// Those in a chain of names such as "grayscale then mirror".
constexpr OlderPhrase legacyPhrases[] = {
    {u"remove backgrounds", Op::cutout},
    {u"remove the background", Op::cutout},
    {u"extract pdf text", Op::extract},
    {u"ocr", Op::read},
    {u"grayscale", Op::mono},
    {u"save as png", Op::png},
    {u"export png", Op::png},
    {u"convert to png", Op::png},
    {u"convert to jpeg", Op::jpeg},
    {u"export jpeg", Op::jpeg},
    {u"combine pdfs", Op::merge},
    {u"reverse pdf pages", Op::reverse},
    {u"rotate pdf pages", Op::turn},
    {u"deduplicate lines", Op::unique},
    {u"remove duplicates", Op::unique},
    {u"trim whitespace", Op::trim},
    {u"csv to json", Op::json},
};

/// Those in a change such as "add grayscale", after its verb. The first row that suits the workflow counts.
constexpr OlderPhrase editPhrases[] = {
    {u"grayscale", Op::mono},
    {u"jpg", Op::jpeg},
    {u"square", Op::pad},
    {u"deduplicate", Op::distinct, Job::csv},
    {u"deduplicate", Op::unique},
    {u"remove duplicates", Op::distinct, Job::csv},
    {u"remove duplicates", Op::unique},
    {u"ocr", Op::read},
};

// Takes the first row with equal words whose kind, if it has one, is the job's; without a job, a
// row bound to a kind can't match. "deduplicate" gives distinct for csv and unique otherwise,
// which works only while the csv row stands above the general one. With no row, the words are
// tried as a title.
std::optional<Op> olderNamed(std::span<const OlderPhrase> phrases, QStringView words, std::optional<Job> job)
{
    const auto found = std::ranges::find_if(phrases, [&](const OlderPhrase& phrase) {
        return phrase.words == words && (!phrase.only || phrase.only == job);
    });
    return found == phrases.end() ? named(words) : found->op;
}

// Split at single spaces, so each piece of the literal but the last has to end in a space;
// otherwise "it" and "them" would fuse into one word.
constexpr QStringView fillerWords =
    u"please can could you i i'd from want would like need to the a an my these those this that all each every it "
    u"them as into in of for with at on make convert export save switch change set use add apply do create get give "
    u"me output turn encode then also finally first next so they are is be should file files and";

} // namespace

Regex anchored(const QString& pattern)
{
    // The group keeps both anchors on the whole pattern. Without it, "text|txt" would become
    // ^text|txt$ and accept "text file".
    return {u"^(?:"_s + pattern + u")$"_s, {.ignoreCase = true}};
}

const QList<Rule>& combos()
{
    // "txt" matches two rows, read before extract, so it has two possible meanings. The size
    // rule's lead-in isn't captured, so the number is group 1 with or without it. The quality rule
    // fills one of two groups: "quality 80" the first, "80% quality" the second.
    static const QList<Rule> table = {
        compiled({uR"((\d+) ?(?:px|pixels?) (?:white )?squares?)", {Op::resize, Op::pad}}),
        compiled({u"favicons?", {Op::crop, Op::favicon}}),
        compiled({u"rename", {Op::slug, Op::sequence}}),
        compiled({uR"((?:(?:under|below|max|maximum|less than|within|keep under|compress(?: to| under| below)?) )?)"
                  uR"((\d+) ?mb)",
                  {Op::budget},
                  kilobytesPerMegabyte}),
        compiled({.pattern = u"text|txt", .ops = {Op::read}, .optional = true}),
        compiled({.pattern = u"text|txt", .ops = {Op::extract}, .optional = true}),
        compiled({.pattern = u"pdfs?", .ops = {Op::photoPDF}, .optional = true}),
        compiled({.pattern = u"json", .ops = {Op::json}, .optional = true}),
        compiled({.pattern = u"csv", .ops = {Op::toCSV}, .optional = true}),
        compiled({.pattern = uR"(quality (\d+) ?%?|(\d+) ?% quality)", .quality = true}),
    };
    return table;
}

const QList<Rule>& rules()
{
    static const QList<Rule> table = [] {
        QList<Rule> made;
        for (const Op op : Op::allCases()) {
            for (const QStringView pattern : op.tool().phrases)
                made.append(compiled({pattern, {op}}));
        }
        // A match lists its options in rule order, so the catalogue's own phrases come before the
        // combos.
        return made + combos();
    }();
    return table;
}

const QHash<QString, Op>& names()
{
    static const QHash<QString, Op> table = [] {
        QHash<QString, Op> made;
        for (const Op op : Op::allCases())
            made.insert(Unicode::lower(op.tool().title), op);
        return made;
    }();
    return table;
}

std::optional<Op> named(QStringView title)
{
    const auto found = names().find(Unicode::lower(title));
    return found == names().end() ? std::nullopt : std::optional(*found);
}

std::optional<Op> legacyNamed(QStringView words)
{
    return olderNamed(legacyPhrases, words, {});
}

std::optional<Op> editNamed(QStringView words, Job job)
{
    return olderNamed(editPhrases, words, job);
}

const QHash<QString, Job>& hints()
{
    static const QHash<QString, Job> table = [] {
        QHash<QString, Job> made;
        for (const Job job : Job::allCases()) {
            // A word listed for several kinds ends up with the last of them, because insert
            // replaces.
            for (const QStringView word : KindWords::of(job).hints.split(u' ', Qt::SkipEmptyParts))
                made.insert(word.toString(), job);
        }
        return made;
    }();
    return table;
}

const QSet<QString>& fillers()
{
    static const QSet<QString> table = [] {
        const QStringList words = fillerWords.toString().split(u' ') + hints().keys();
        return QSet<QString>(words.begin(), words.end());
    }();
    return table;
}

const Regex& splitter()
{
    // A full stop separates only before white space or the end, so "1.5" stays whole. "and then"
    // is tried before "and"; otherwise "crop and then rotate" would leave an empty piece between
    // the two words.
    static const Regex separator(
        uR"(\s*(?:[,;\n→+]|->|=>|\.(?=\s|$)|\s&\s|\b(?:and then|then|and|after that|followed by)\b)\s*)"_s,
        {.ignoreCase = true});
    return separator;
}

QStringList examples(std::optional<Job> job)
{
    if (job)
        return Words::listed(KindWords::of(*job).examples);
    QStringList general;
    for (const Job kind : Job::allCases()) {
        // This call has a kind set, so the recursion ends after one level. first() needs a general
        // kind to have at least one example.
        if (KindWords::of(kind).general)
            general.append(examples(kind).first());
    }
    return general;
}

} // namespace parvalo::Phrasebook
