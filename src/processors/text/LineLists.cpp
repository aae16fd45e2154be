/*
 * Reorders, cuts, counts, joins and splits lists of lines. Most functions take and return a list,
 * to be passed to eachLine(), while numbered() and jsonArray() take the text and call the line
 * mode themselves.
 */
#include "processors/text/LineLists.h"

#include "platform/base/Json.h"
#include "processors/text/Canonical.h"
#include "processors/text/Lines.h"
#include "processors/text/Scanning.h"

#include <QRandomGenerator>

namespace parvalo::TextTools {

QStringList reversed(QStringList lines)
{
    std::ranges::reverse(lines);
    return lines;
}

QStringList shuffled(QStringList lines)
{
    std::shuffle(lines.begin(), lines.end(), QRandomGenerator::securelySeeded());
    return lines;
}

QStringList firstLines(const QStringList& lines, qint64 count)
{
    // first() needs a count within the list, so 10 of 3 lines becomes 3 and a negative count
    // becomes 0.
    return lines.first(std::clamp<qsizetype>(count, 0, lines.size()));
}

QStringList lastLines(const QStringList& lines, qint64 count)
{
    return lines.last(std::clamp<qsizetype>(count, 0, lines.size()));
}

QStringList repeats(const QStringList& lines)
{
    // Negating the count puts the largest first in ascending order: 3 and 1 become −3 and −1.
    // Equal counts are ordered by their canonical text.
    const auto commonestFirst = [](const Tally& line) { return std::pair(-line.count, Canonical(line.text)); };
    QStringList result;
    for (const Tally& line : sortedBy(tally(lines), commonestFirst))
        result.append(QString::number(line.count) + u'\t' + line.text);
    return result;
}

QStringList collapsedBlanks(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines) {
        // A blank line is stored as an empty one even if it held spaces, so an empty last line
        // shows that the run has already been written.
        if (!isBlank(line))
            result.append(line);
        else if (result.isEmpty() || !result.last().isEmpty())
            result.emplaceBack();
    }
    return result;
}

QStringList joinedWithCommas(QStringList lines)
{
    lines.removeIf(isBlank);
    // The result is one line even if all were blank; that line is then empty.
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

QString numbered(const QString& text)
{
    qsizetype number = 0;
    return mapLines(text, [&](QStringView line) { return QString::number(++number).append(u". ").append(line); });
}

QString jsonArray(const QString& text)
{
    QString json;
    // Only the cutting into lines is wanted here. The array leaves through the captured variable,
    // and the text that eachLine() returns is dropped.
    eachLine(text, [&](const QStringList& lines) {
        json = Json(lines).text({.escapedSlashes = true});
        return QStringList();
    });
    return json;
}

} // namespace parvalo::TextTools
