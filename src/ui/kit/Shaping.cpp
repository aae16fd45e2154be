#include "ui/kit/Shaping.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <optional>

namespace parvalo {
namespace {

/// Longer lines are rare, seldom drawn twice, and would crowd out the titles.
constexpr qsizetype longestKept = 200;
constexpr qsizetype linesKept = 4000;
/// Qt places and measures text in 64ths of a pixel.
constexpr double steps = 64;

struct Key {
    QFont font;
    QString line;

    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.line);
}

struct Shaped {
    std::optional<double> advance;
    std::optional<QList<QGlyphRun>> runs;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

/// The glyphs of the line as `QPainter::drawText` places them, with their baseline at the origin.
QList<QGlyphRun> runsOf(const QFont& font, const QString& line, Qt::LayoutDirection direction)
{
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(line, font);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine only = layout.createLine();
    layout.endLayout();
    // The line is laid out when the layout ends.
    const double ascent = only.ascent();

    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= ascent;
        run.setPositions(positions);
    }
    return runs;
}

/// The line's entry, made when it is first asked for; none for a line too long to keep.
Shaped* shaped(const QFont& font, const QString& line)
{
    // Widgets are measured and painted on the thread that made them.
    thread_local QCache<Key, Shaped> kept(linesKept);
    if (line.size() > longestKept)
        return nullptr;
    Key key{font, line};
    if (Shaped* found = kept.object(key))
        return found;
    auto* made = new Shaped;
    kept.insert(std::move(key), made);
    return made;
}

} // namespace

double Shaping::advance(const QFont& font, const QString& line)
{
    Shaped* entry = shaped(font, line);
    if (!entry)
        return QFontMetricsF(font).horizontalAdvance(line);
    if (!entry->advance)
        entry->advance = QFontMetricsF(font).horizontalAdvance(line);
    return *entry->advance;
}

bool Shaping::fits(const QFont& font, const QString& line, double width)
{
    // Qt gives a mark that separates variants of the text a meaning of its own.
    constexpr QChar variants{0x9c};
    return !line.contains(variants) && std::round(advance(font, line) * steps) <= std::floor(width * steps);
}

void Shaping::draw(QPainter& painter, QPointF origin, const QString& line)
{
    if (line.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    const QFont& font = painter.font();
    const Qt::LayoutDirection direction = painter.layoutDirection();
    // Qt draws the lines under, over and through glyphs otherwise than those of text.
    const bool isDecorated = font.underline() || font.overline() || font.strikeOut();
    Shaped* entry = isDecorated ? nullptr : shaped(font, line);
    if (!entry) {
        painter.drawText(origin, line);
        return;
    }
    // Qt starts the line at a whole step. Left to be rounded after the screen's scale, a glyph can land a pixel over,
    // as in a centred badge at 200 %.
    origin.setX(std::trunc(origin.x() * steps) / steps);
    if (!entry->runs || entry->direction != direction) {
        entry->runs = runsOf(font, line, direction);
        entry->direction = direction;
    }
    for (const QGlyphRun& run : *entry->runs)
        painter.drawGlyphRun(origin, run);
}

} // namespace parvalo
