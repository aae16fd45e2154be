#pragma once

#include "platform/imaging/Image.h"

/// Turns a photo of a sheet of paper into a flat, clean page.
namespace parvalo::DocScan {

/// Just the page, seen from straight above; the picture itself when no page can be made out.
Image straighten(const Image& image);
/// With white paper and dark print, whatever the light was.
Image enhance(const Image& image);

} // namespace parvalo::DocScan
