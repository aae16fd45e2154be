#pragma once

#include "platform/imaging/Image.h"

namespace parvalo {

/// With the text on a pale label in its bottom right corner.
Image watermarked(const Image& image, const QString& text);

} // namespace parvalo
