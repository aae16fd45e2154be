/*
 * Turns a description into phrases and hints about the kind of file. Quoted passages are first
 * swapped for numbered placeholders, so that no word in them is split or matched; the text is then
 * cut into clauses, and scan() covers every word of a clause with matched phrases or fillers at
 * the lowest cost. A word that nothing covers throws a Problem. The list of quoted texts has to
 * travel along with the clauses, since the placeholders are numbered by it.
 */
#include "planning/Phrasebook.h"

#include "planning/Words.h"
#include "platform/base/Unicode.h"

#include <algorithm>
#include <limits>

namespace parvalo::Phrasebook {
namespace {

constexpr qsizetype longestDescription = 600;
constexpr qsizetype mostWordsInClause = 40;
// Together with the limit on a clause this bounds the matching: 40 words have at most 292 windows
// of up to eight words.
constexpr qsizetype mostWordsInPhrase = 8;
constexpr qsizetype wordsQuotedInProblem = 3;

constexpr int phraseCost = 1;
constexpr int fillerCost = 10;
// Halved so that adding a cost to it can't overflow.
constexpr int unreachable = std::numeric_limits<int>::max() / 2;

QString withNumbersInDigits(const QString& text)
{
    static const QHash<QString, int> values = {
        {u"one"_s, 1},     {u"two"_s, 2},     {u"three"_s, 3},    {u"four"_s, 4},    {u"five"_s, 5},
        {u"six"_s, 6},     {u"seven"_s, 7},   {u"eight"_s, 8},    {u"nine"_s, 9},    {u"ten"_s, 10},
        {u"eleven"_s, 11}, {u"twelve"_s, 12}, {u"fifteen"_s, 15}, {u"twenty"_s, 20}, {u"thirty"_s, 30},
    };
    // The lookahead limits this to counts: “first three pages” becomes “first 3 pages”, but “merge
    // into one” stays as it is.
    static const Regex beforeUnit(
        uR"(\b(?:%1)\b(?=\s+(?:pages?|seconds?|secs?|minutes?|lines?|rows?|columns?|words?)\b))"_s.arg(
            values.keys().join(u'|')),
        {.ignoreCase = true});
    // The pattern ignores case and the keys are lower case, so without folding “Three” would be
    // looked up in vain and become 0.
    return beforeUnit.replacedBy(
        text, [](const Regex::Match& word) { return QString::number(values[word.text().toCaseFolded()]); });
}

/// Keeps phrases that hold a separator in one clause.
QString rewritten(QString text)
{
    text.replace(u"black and white"_s, u"greyscale"_s, Qt::CaseInsensitive);
    text.replace(u"black & white"_s, u"greyscale"_s, Qt::CaseInsensitive);
    text.replace(u"rows and columns"_s, u"rows/columns"_s, Qt::CaseInsensitive);
    return withNumbersInDigits(text);
}

bool isClauseEdge(char32_t codePoint)
{
    return std::u32string_view(U" \t.!?:").find(codePoint) != std::u32string_view::npos;
}

bool isFiller(const QString& word)
{
    return fillers().contains(Unicode::lower(word));
}

std::optional<Match> matchWords(const QStringList& words, qsizetype start, qsizetype end, const QStringList& quoted)
{
    return match(words.sliced(start, end - start).join(u' '), quoted);
}

/// The cheapest way to cover the words from one position to the end of the clause.
struct Cover {
    int cost = unreachable;
    qsizetype next = 0;
    std::optional<Match> chosen; ///< Nothing where a filler is skipped.
};

std::vector<Cover> cheapestCovers(const QStringList& words, const QStringList& quoted)
{
    std::vector<Cover> covers(words.size() + 1);
    covers.back().cost = 0;
    // Works from the end, where nothing is left to cover, so that the entries after start are
    // final. For a filler followed by a one-word phrase the costs are 11, 1 and 0.
    for (qsizetype start = words.size() - 1; start >= 0; --start) {
        Cover& best = covers[start];
        if (isFiller(words[start]) && covers[start + 1].cost != unreachable)
            best = {covers[start + 1].cost + fillerCost, start + 1};
        for (qsizetype end = start + 1; end <= std::min(start + mostWordsInPhrase, words.size()); ++end) {
            const int cost = covers[end].cost + phraseCost;
            // Comparing first spares the costly match. On a tie the shorter window stays, and an
            // end from which the rest can't be covered is ruled out here too.
            if (cost >= best.cost)
                continue;
            if (auto found = matchWords(words, start, end, quoted))
                best = {cost, end, std::move(found)};
        }
    }
    return covers;
}

/// Quotes the words from the farthest position that phrases and fillers lead to.
Problem notUnderstood(const QStringList& words, const QStringList& quoted)
{
    // Goes forwards, unlike cheapestCovers(): reached[n] says that the first n words can be
    // covered. If word 0 is a phrase and word 1 fits nothing, words 1 to 3 are quoted.
    std::vector<bool> reached(words.size() + 1);
    reached[0] = true;
    qsizetype farthest = 0;
    for (qsizetype start = 0; start < words.size(); ++start) {
        if (!reached[start])
            continue;
        farthest = start;
        if (isFiller(words[start]))
            reached[start + 1] = true;
        for (qsizetype end = start + 1; end <= std::min(start + mostWordsInPhrase, words.size()); ++end)
            reached[end] = reached[end] || matchWords(words, start, end, quoted);
    }
    return Problem(u"“%1” isn’t something this app does yet. Try wording like “resize to 1200 px”, “convert to WebP”, "
                   u"“merge”, “sort lines” or “prefix shop-”."_s.arg(
                       quotedAgain(words.mid(farthest, wordsQuotedInProblem).join(u' '), quoted)));
}

} // namespace

QList<Op> Parsed::ops() const
{
    QList<Op> all;
    for (const Match& phrase : found) {
        for (const Option& option : phrase.options)
            all.append(option.ops);
    }
    return all;
}

Protected protect(const QString& text)
{
    Protected result;
    std::optional<QString> quotation;
    for (const QChar unit : text) {
        // Any of the three marks opens or closes a passage. A quoted “shop-” after the word prefix
        // leaves “prefix §0§” as the text and “shop-” as entry 0.
        if (!QStringView(u"\"“”").contains(unit)) {
            (quotation ? *quotation : result.text).append(unit);
        } else if (!quotation) {
            quotation.emplace();
        } else {
            result.text.append(u"§%1§"_s.arg(result.quoted.size()));
            result.quoted.append(*std::exchange(quotation, std::nullopt));
        }
    }
    // A passage that isn't closed is plain text after all, without its mark: 12" wide becomes 12
    // wide.
    result.text.append(quotation.value_or(QString()));
    return result;
}

QString quotedAgain(QString text, const QStringList& quoted)
{
    for (qsizetype index = 0; index < quoted.size(); ++index)
        text.replace(u"§%1§"_s.arg(index), quoted[index]);
    return text;
}

Protected protectDescription(const QString& description)
{
    Protected result = protect(description);
    // Quoted texts count only as their placeholders, so a long one doesn't use up the limit.
    if (Unicode::count(result.text) > longestDescription)
        throw Problem(u"Use a shorter description."_s);
    return result;
}

QStringList clauses(const QString& text)
{
    QStringList result = Words::clauses(rewritten(text), {.separator = &splitter(), .isEdge = isClauseEdge});
    for (QString& clause : result)
        clause.replace(u':', u' ');
    return result;
}

Parsed scan(const QString& clause, const QStringList& quoted)
{
    const QStringList words = QString(clause).replace(u'\t', u' ').split(u' ', Qt::SkipEmptyParts);
    if (words.size() > mostWordsInClause)
        throw Problem(u"Use a shorter description or split it into steps."_s);
    const std::vector<Cover> covers = cheapestCovers(words, quoted);
    if (covers.front().cost == unreachable)
        throw notUnderstood(words, quoted);

    Parsed parsed;
    for (qsizetype position = 0; position < words.size(); position = covers[position].next) {
        const std::optional<Match>& chosen = covers[position].chosen;
        if (chosen)
            parsed.found.append(*chosen);
        // A required phrase shows by its operations which kinds fit; only fillers and optional
        // phrases are looked up as hints.
        if (chosen && !chosen->optional)
            continue;
        const auto hint = hints().find(Unicode::lower(chosen ? chosen->phrase : words[position]));
        if (hint != hints().end())
            parsed.jobs.append(*hint);
    }
    return parsed;
}

Parsed parse(const QString& description)
{
    const auto [text, quoted] = protectDescription(description);
    Parsed parsed;
    for (const QString& clause : clauses(text)) {
        const auto [found, jobs] = scan(clause, quoted);
        parsed.found.append(found);
        for (const Job job : jobs) {
            // The order of first mention is kept, as compose() tries the kinds in that order.
            if (!parsed.jobs.contains(job))
                parsed.jobs.append(job);
        }
    }
    if (parsed.found.isEmpty())
        throw Problem(u"Describe at least one action, such as “resize to 1200 px” or “merge”."_s);
    return parsed;
}

} // namespace parvalo::Phrasebook
