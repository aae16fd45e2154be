#pragma once

#include "model/Step.h"
#include "platform/imaging/Image.h"
#include "processors/image/PictureLimits.h"

/// The steps that change a picture's size or shape. Where centring leaves a pixel over, it goes to the right and the
/// top.
namespace parvalo::Geometry {

/// Never enlarges.
Image shrunk(const Image& image, double factor);
/// Enlarges as well. Throws a Problem that names the step when the result would be too large.
Image scaled(const Image& image, double factor, const Step& step);

Image centreSquare(const Image& image);
Image croppedToRatio(const Image& image, const Step& step);

Image onWhiteSquare(const Image& image, int side);
Image withWhiteBorder(const Image& image, int width);
/// Centred on the largest clear square of a standard icon size that it can fill.
Image asIcon(const Image& image);
/// The corners become transparent. The radius is at most half of the shorter side.
Image withRoundedCorners(const Image& image, double radius);

} // namespace parvalo::Geometry
