#pragma once

#include "model/Recipe.h"
#include "platform/imaging/Image.h"
#include "processors/image/Pictures.h"

namespace parvalo::Engine {

/// A picture's colours or its barcodes for those two operations, and its text for any other, one to a line. A picture
/// without text gives an empty text; one without a barcode is a Problem.
QString recognise(const Image& image, Op op);

} // namespace parvalo::Engine
