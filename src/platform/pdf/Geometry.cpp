/*
 * Derives the matrices from the crop box and the rotation; drawingToFile flips a drawing into its
 * shown box first, then goes on to the file.
 */
#include "platform/pdf/Geometry.h"

namespace parvalo::Pdf {

Matrix Geometry::shownToFile() const
{
    const double lowX = cropBox.x();
    const double lowY = cropBox.y();
    const double highX = lowX + cropBox.width();
    const double highY = lowY + cropBox.height();
    switch (rotation) {
    case 90: return {0, 1, 1, 0, lowX, lowY};
    case 180: return {-1, 0, 0, 1, highX, lowY};
    case 270: return {0, -1, -1, 0, highX, highY};
    default: return {1, 0, 0, -1, lowX, highY};
    }
}

Matrix Geometry::drawingToFile(const QRectF& box) const
{
    return Matrix(1, 0, 0, -1, box.left(), box.bottom()) * shownToFile();
}

int normalisedRotation(qint64 degrees)
{
    // A remainder keeps its sign in C++, hence the added 360: -90 gives 270, and 450 gives 90.
    return degrees % 90 == 0 ? int((degrees % 360 + 360) % 360) : 0;
}

} // namespace parvalo::Pdf
