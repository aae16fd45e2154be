#pragma once

#include "model/Recipe.h"
#include "platform/imaging/Image.h"

namespace parvalo::Engine {

/// The picture in a file, upright and in sRGB, with the image steps of a valid Images workflow applied in order.
Image prepare(const QString& file, const Recipe& recipe);

} // namespace parvalo::Engine
