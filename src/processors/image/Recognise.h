#pragma once

#include "model/Recipe.h"
#include "platform/imaging/Image.h"

namespace parvalo::Engine {

/// A picture's colours or its barcodes for those two operations, and its text for any other, one to a line. A picture
/// without text gives an empty text; one without a barcode is a Problem.
QString recognise(const Image& image, Op op);
/// What an Images workflow that writes text reads in a file, after all of its steps. Finding nothing is a Problem.
QString textOfImage(const QString& file, const Recipe& recipe);

} // namespace parvalo::Engine
