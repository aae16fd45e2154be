/*
 * Goes through text in one pass, by UTF-16 units where single units decide and by whole characters
 * where combining marks matter. Substitution copies the stretches between matches, and splitting
 * returns views into the text it was given, so that text must outlive the pieces.
 */
#include "processors/text/Scanning.h"

#include <algorithm>

namespace parvalo::TextTools {

// Each `from` must be non-empty, since its first unit is read. What was put in isn't searched
// again. An entry that begins with another, such as "\r\n" with "\r", must stand before it or it
// is never reached. The text must not be a view of `out`, which may move as it grows.
void appendSubstituted(QString& out, QStringView text, std::span<const Substitution> substitutions)
{
    qsizetype copied = 0;
    for (qsizetype index = 0; index < text.size();) {
        const auto fitting = std::ranges::find_if(substitutions, [&](const Substitution& substitution) {
            return text[index] == substitution.from.front() && text.sliced(index).startsWith(substitution.from);
        });
        if (fitting == substitutions.end()) {
            ++index;
            continue;
        }
        // `copied` marks the end of what is already in `out`. In "a|b" the match at 1 appends "a"
        // and the replacement, then both positions move to 2.
        out.append(text.sliced(copied, index - copied)).append(fitting->to);
        copied = index += fitting->from.size();
    }
    out.append(text.sliced(copied));
}

QString substituted(QStringView text, std::span<const Substitution> substitutions)
{
    QString result;
    appendSubstituted(result, text, substitutions);
    return result;
}

QString substituted(QStringView text, Substitution substitution)
{
    return substituted(text, std::span(&substitution, 1));
}

QList<QStringView> piecesBetween(QStringView text, QChar separator)
{
    QList<QStringView> pieces;
    const QChar* start = text.begin();
    const auto endPiece = [&](const QChar* end) {
        // Leaves out empty pieces, so "a,,b" gives two.
        if (start < end)
            pieces.append(QStringView(start, end));
    };
    forEachCharacter(text, [&](QStringView character) {
        if (character.size() == 1 && character.front() == separator) {
            endPiece(character.begin());
            start = character.end();
        }
    });
    // No separator follows the last piece, so it is closed here.
    endPiece(text.end());
    return pieces;
}

QString withoutWhiteSpace(QStringView text)
{
    QString result = text.toString();
    result.removeIf([](QChar unit) { return Unicode::isWhiteSpace(unit.unicode()); });
    return result;
}

bool isBlank(QStringView text)
{
    // Empty text counts as blank too.
    return std::ranges::all_of(text, [](QChar unit) { return Unicode::isSpaceOrTab(unit.unicode()); });
}

bool isAllAlphanumericOr(QStringView text, QStringView others)
{
    // True for empty text, which is why floatingPoint checks for that itself.
    return std::ranges::all_of(text, [&](QChar unit) { return isAlphanumericOr(unit, others); });
}

} // namespace parvalo::TextTools
