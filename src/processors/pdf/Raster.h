#pragma once

#include "platform/pdf/Page.h"

class QImage;

// What looks at a page's pixels. It comes with Poppler, in a module of its own, since page steps need only qpdf.
namespace parvalo::Engine {

/// The page as it is shown, on white, with that many pixels along its longer side.
QImage raster(const Pdf::Page& page, double edge);
/// Whether it has no text and next to no ink.
bool blank(const Pdf::Page& page);

} // namespace parvalo::Engine
