#pragma once

#include "platform/vision/TextReader.h"

#include <QTransform>

namespace parvalo::Vision {

using Reading = QList<TextReader::Line>;

/// Grows with how much a line says, and faster with how surely.
double merit(const TextReader::Line& line);
/// What several readings of one picture saw, line by line by place: a line that only one of them read is kept, and one
/// that several read is taken once, from its best reading. The best reading as a whole gives the order.
Reading combined(const QList<Reading>& readings);
/// With every box moved as the transform moves the picture.
Reading moved(Reading reading, const QTransform& transform);

} // namespace parvalo::Vision
