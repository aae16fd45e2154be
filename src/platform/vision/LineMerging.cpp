#include "platform/vision/LineMerging.h"

#include "platform/base/Unicode.h"

#include <QPolygonF>

#include <cmath>
#include <ranges>

namespace parvalo::Vision {
namespace {

/// Two readings of a line overlap by at least this share of the lower one's height; neighbouring lines hardly touch.
constexpr double sharedHeight = 0.5;
/// A better reading of a line takes its place only if it reaches about as far, so that half a line never replaces one.
constexpr double leastReach = 0.9;
/// Gravel and leaves are never read as surely as this, letter by letter, while printed words are, even where the
/// recogniser doubts the space beside them.
constexpr float sureCharacter = 99;
/// A word the recogniser is this sure of is as good as printed, whatever its line's doubt.
constexpr float sureWord = 90;

double merit(const Reading& reading)
{
    double total = 0;
    for (const TextReader::Line& line : reading)
        total += merit(line);
    return total;
}

bool sameLine(const QRectF& one, const QRectF& other)
{
    const QRectF common = one & other;
    return !common.isEmpty() && common.height() >= sharedHeight * std::min(one.height(), other.height());
}

/// Before the first line below it in its column, so that the text still reads from top to bottom.
qsizetype placeFor(const Reading& kept, const QRectF& box)
{
    const auto below = std::ranges::find_if(kept, [&](const TextReader::Line& line) {
        return line.box.top() > box.center().y() && line.box.left() < box.right() && box.left() < line.box.right();
    });
    return below - kept.begin();
}

/// Whether the words of the lines hold every word that the line is sure of. A word cut short where a window or a
/// column begins, such as "chang", is held in the whole word read elsewhere.
bool keepsSureWords(const Reading& lines, const TextReader::Line& line)
{
    QStringList words;
    for (const TextReader::Line& other : lines)
        std::ranges::transform(other.words, std::back_inserter(words), &TextWord::text);
    for (qsizetype word = 0; word < line.words.size(); ++word) {
        const QString& sure = line.words[word].text;
        if (isSure(line, word)
            && std::ranges::none_of(words, [&](const QString& other) { return other.contains(sure); }))
            return false;
    }
    return true;
}

void addTo(Reading& kept, const TextReader::Line& line)
{
    QList<qsizetype> same;
    for (qsizetype index = 0; index < kept.size(); ++index) {
        if (sameLine(kept[index].box, line.box))
            same.append(index);
    }
    if (same.isEmpty()) {
        kept.insert(placeFor(kept, line.box), line);
        return;
    }
    // Where the readings cut the text into lines differently, the kept ones stand.
    if (same.size() > 1)
        return;
    TextReader::Line& other = kept[same.first()];
    if (merit(line) > merit(other) && line.box.width() >= leastReach * other.box.width()
        && keepsSureWords({line}, other))
        other = line;
}

/// A line of the picture as the recogniser alone reads it comes back in place of those that left out a word it is
/// sure of, unless they are several and sure of a word that it lacks in turn.
Reading withSureWordsOf(Reading kept, const Reading& plain)
{
    // Which lines come back is settled on the lines as merged, as those that make room for one take words with them.
    Reading restored;
    QList<bool> replaced(kept.size(), false);
    for (const TextReader::Line& line : plain) {
        Reading around, there;
        QList<qsizetype> places;
        for (qsizetype index = 0; index < kept.size(); ++index) {
            if (kept[index].box.intersects(line.box))
                around.append(kept[index]);
            if (sameLine(kept[index].box, line.box)) {
                there.append(kept[index]);
                places.append(index);
            }
        }
        const auto keptByLine = [&](const TextReader::Line& other) { return keepsSureWords({line}, other); };
        // One line read in its place is the same line read worse; where several were, the text was cut another way.
        if (keepsSureWords(around, line) || (there.size() > 1 && !std::ranges::all_of(there, keptByLine)))
            continue;
        restored.append(line);
        for (const qsizetype place : places)
            replaced[place] = true;
    }
    for (qsizetype index = kept.size() - 1; index >= 0; --index) {
        if (replaced[index])
            kept.removeAt(index);
    }
    for (const TextReader::Line& line : restored)
        kept.insert(placeFor(kept, line.box), line);
    return kept;
}

QRectF movedBox(const QRectF& box, const QTransform& transform)
{
    return box.isEmpty() ? box : transform.map(QPolygonF(box)).boundingRect();
}

} // namespace

qsizetype sureLetters(const TextReader::Line& line, qsizetype word)
{
    return line.letterConfidences[word] >= sureCharacter
               ? std::ranges::count_if(Unicode::characters(line.words[word].text), Unicode::isLetterOrNumber)
               : 0;
}

bool isSure(const TextReader::Line& line, qsizetype word)
{
    return sureLetters(line, word) > 0 || line.wordConfidences[word] >= sureWord;
}

double merit(const TextReader::Line& line)
{
    const qsizetype letters = std::ranges::count_if(Unicode::characters(line.text), Unicode::isLetterOrNumber);
    return letters * std::pow(line.confidence, 3);
}

Reading combined(const QList<Reading>& readings)
{
    if (readings.isEmpty())
        return {};
    QList<const Reading*> best;
    for (const Reading& reading : readings)
        best.append(&reading);
    std::ranges::stable_sort(best, std::greater(), [](const Reading* reading) { return merit(*reading); });

    Reading kept = *best.first();
    for (const Reading* reading : best | std::views::drop(1)) {
        for (const TextReader::Line& line : *reading)
            addTo(kept, line);
    }
    return withSureWordsOf(std::move(kept), readings.first());
}

Reading moved(Reading reading, const QTransform& transform)
{
    for (TextReader::Line& line : reading) {
        line.box = movedBox(line.box, transform);
        for (TextWord& word : line.words)
            word.box = movedBox(word.box, transform);
    }
    return reading;
}

} // namespace parvalo::Vision
