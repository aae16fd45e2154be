#pragma once

#include <QPointF>

class QFont;
class QPainter;
class QString;

namespace parvalo {

/// Short lines of text, shaped once in each font and kept: a search shows the same titles keystroke after keystroke,
/// in widgets made afresh, and shaping them anew each time was most of what a keystroke cost. The results are those
/// of Qt's own calls, to the pixel.
namespace Shaping {

/// What `QFontMetricsF(font).horizontalAdvance(line)` gives.
double advance(const QFont& font, const QString& line);
/// Whether `QFontMetricsF(font).elidedText(line, mode, width)` would leave the line as it is, because it fits.
bool fits(const QFont& font, const QString& line, double width);
/// Draws one line in the painter's font and pen, its baseline starting at the origin, as `QPainter::drawText` does.
void draw(QPainter& painter, QPointF origin, const QString& line);

} // namespace Shaping

} // namespace parvalo
