#pragma once

#include "platform/pdf/Label.h"
#include "platform/pdf/Objects.h"

#include <QColor>

class QPainterPath;

// What drawing an annotation for ourselves takes: its colours, border and font, and shapes as content operators.
namespace parvalo::Pdf {

/// A label's colour as a painter takes it, and back.
QColor painterColour(const Colour& colour);
Colour labelColour(const QColor& colour);
/// Invalid where the array holds no colour, which means transparent.
QColor colourOf(Object array);
double borderWidthOf(Object annotation);
/// A label without text, from a default appearance such as "/Helv 10 Tf 0 g" and a quadding. A font size of 0 is kept.
Label styleOf(Object appearance, Object quadding);

/// Fills and strokes the path with those of the colours that are valid.
QByteArray painted(const QPainterPath& path, const QColor& fill, const QColor& stroke = {}, double width = 1);

} // namespace parvalo::Pdf
