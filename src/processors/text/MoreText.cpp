/*
 * Carries out text steps chosen by their op. more() passes functions on single lines to mapLines()
 * and functions on the list of lines to eachLine(), while the others get the whole text. An op
 * without a case gives an empty optional, which a caller can tell from a step whose result is an
 * empty text.
 */
#include "model/Step.h"
#include "platform/base/Regex.h"
#include "processors/text/Canonical.h"
#include "processors/text/Html.h"
#include "processors/text/LetterCase.h"
#include "processors/text/Lines.h"
#include "processors/text/Scanning.h"
#include "processors/text/TextTools.h"

namespace parvalo::TextTools {
namespace {

constexpr Substitution plainPunctuation[] = {
    {u"“", u"\""}, {u"”", u"\""}, {u"„", u"\""},  {u"‘", u"'"},      {u"’", u"'"},
    {u"–", u"-"},  {u"—", u"-"},  {u"…", u"..."}, {u"\u00A0", u" "},
};

QStringList collapsedBlanks(const QStringList& lines)
{
    // The lines "a", " ", "" and "b" become "a", "" and "b": a blank line is added only if the
    // last one written isn't empty.
    QStringList result;
    for (const QString& line : lines) {
        if (!isBlank(line))
            result.append(line);
        else if (result.isEmpty() || !result.last().isEmpty())
            result.emplaceBack();
    }
    return result;
}

QStringList firstOrLast(const QStringList& lines, const Step& step)
{
    // Keeps the count within the list, as first() and last() require.
    const auto count = std::clamp<qsizetype>(step.number, 0, lines.size());
    return step.op == Op::head ? lines.first(count) : lines.last(count);
}

QStringList repeats(const QStringList& lines)
{
    // Negated, so that ascending order begins with the largest count.
    const auto commonestFirst = [](const Tally& line) { return std::pair(-line.count, Canonical(line.text)); };
    QStringList result;
    for (const Tally& line : sortedBy(tally(lines), commonestFirst))
        result.append(QString::number(line.count) + u'\t' + line.text);
    return result;
}

QStringList joinedWithCommas(QStringList lines)
{
    lines.removeIf(isBlank);
    // One line comes back even if every line was blank.
    return {lines.join(u", ")};
}

QStringList splitAtCommas(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines) {
        for (const QStringView piece : piecesBetween(line, u',')) {
            if (!isBlank(piece))
                result.append(Unicode::trimSpaces(piece));
        }
    }
    return result;
}

} // namespace

std::optional<QString> more(const QString& text, const Step& step)
{
    switch (step.op) {
    case Op::stripHTML: return stripHTML(text);
    case Op::unescapeHTML: return unescapeHTML(text);
    case Op::sentence: return sentenceCase(text);
    // Line by line, because words() treats a line break as a separator and would run all lines
    // together into one name.
    case Op::snake: return mapLines(text, snake);
    case Op::camel: return mapLines(text, camel);
    case Op::straighten: return substituted(text, plainPunctuation);
    case Op::collapseBlank: return eachLine(text, collapsedBlanks);
    case Op::head:
    case Op::tail: return eachLine(text, [&](const QStringList& lines) { return firstOrLast(lines, step); });
    // An empty text counts as one empty line, which would be reported as occurring once.
    case Op::frequency: return text.isEmpty() ? text : eachLine(text, repeats);
    case Op::commas: return eachLine(text, joinedWithCommas);
    case Op::splitCommas: return eachLine(text, splitAtCommas);
    case Op::exclude:
        // The pattern is built once, in the capture, and used for all lines.
        return keepLines(text, [pattern = Regex(step.value)](QStringView line) { return !pattern.occursIn(line); });
    default: return {};
    }
}

} // namespace parvalo::TextTools
