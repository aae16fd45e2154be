#pragma once

#include "platform/imaging/Image.h"

namespace parvalo::Vision {

/// The box of each face, in pixels.
QList<QRectF> faces(const Image& image);

} // namespace parvalo::Vision
