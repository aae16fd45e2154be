#pragma once

#include "platform/imaging/Image.h"

/// The steps that change a picture's colours. They leave its size and its alpha alone. A factor of 1 changes nothing.
namespace parvalo::Filters {

/// Multiplies the light, so a factor of 2 is one stop more.
Image exposure(const Image& image, double factor);
Image contrast(const Image& image, double factor);
Image saturation(const Image& image, double factor);
Image inverted(const Image& image);
Image sepia(const Image& image);
Image sharpened(const Image& image);
Image vignette(const Image& image);
/// Gentle corrections of range, exposure and dull colours, judged from the picture itself.
Image autoEnhanced(const Image& image);

} // namespace parvalo::Filters
