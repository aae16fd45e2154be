#pragma once

#include "platform/pdf/Objects.h"

namespace parvalo::Pdf {

/// Gives an appearance to highlights, shapes, notes and the like that leave their drawing to the reader.
void drawCommentAppearances(QPDF& file, const Objects& comments);

} // namespace parvalo::Pdf
