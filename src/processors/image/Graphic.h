#pragma once

#include "model/Recipe.h"
#include "platform/imaging/Image.h"

namespace parvalo::Engine {

/// The bytes of the file that the workflow's output step makes of the picture; a JPEG when there is none. The other
/// steps are not applied.
QByteArray graphic(const Image& image, const Recipe& recipe);
/// A Mac icon file of the picture's centre square, in five sizes.
QByteArray icns(const Image& image);

} // namespace parvalo::Engine
