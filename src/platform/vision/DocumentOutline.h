#pragma once

#include "platform/imaging/Image.h"

#include <array>
#include <optional>

namespace parvalo::Vision {

/// In pixels: top left, top right, bottom right, bottom left.
using Corners = std::array<QPointF, 4>;

struct DocumentOutline {
    Corners corners;
    double confidence; ///< From 0 to 1.
};

/// An outline no surer than this is as likely a shape on the page, or on the table, as the sheet itself.
constexpr double convincingOutline = 0.5;

/// The four-sided shape that is most likely a sheet of paper.
std::optional<DocumentOutline> documentOutline(const Image& image);
/// What lies between the corners, as it would look from straight above.
Image perspectiveCorrected(const Image& image, const Corners& corners);
/// The colour that bare paper has at each place, under the picture's own light and shadows.
Image paperColour(const Image& image);
/// The share of the paper's brightness that the darkest print has: little for black print, near one for faint print.
double printDarkness(const Image& image, const Image& paper);

} // namespace parvalo::Vision
