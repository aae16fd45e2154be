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
    if (merit(line) > merit(other) && line.box.width() >= leastReach * other.box.width())
        other = line;
}

QRectF movedBox(const QRectF& box, const QTransform& transform)
{
    return box.isEmpty() ? box : transform.map(QPolygonF(box)).boundingRect();
}

} // namespace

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
    return kept;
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
