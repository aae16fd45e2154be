#pragma once

#include "platform/pdf/Matrix.h"

namespace parvalo::Pdf {

/// Where a page lies and how it is turned.
///
/// "Shown" coordinates are points on the page as a person sees it: cropped, turned, with the origin at the top left and
/// y growing downwards. The file's own coordinates are not turned, and their y grows upwards.
struct Geometry {
    QRectF cropBox;   ///< In the file's coordinates.
    int rotation = 0; ///< Clockwise: 0, 90, 180 or 270.

    bool isQuarterTurned() const { return rotation % 180 != 0; }
    /// As shown.
    QSizeF size() const { return isQuarterTurned() ? cropBox.size().transposed() : cropBox.size(); }
    Matrix shownToFile() const;
    Matrix fileToShown() const { return shownToFile().inverted(); }
    /// Into the file's coordinates from those of a drawing that stands upright in a shown box, with the drawing's
    /// origin at its bottom left.
    Matrix drawingToFile(const QRectF& box) const;
};

/// From 0 to 270. An angle that isn't a multiple of 90 counts as 0.
int normalisedRotation(qint64 degrees);

} // namespace parvalo::Pdf
