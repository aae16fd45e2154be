#pragma once

#include "platform/imaging/Image.h"

#include <QTransform>

namespace parvalo::Vision {

/// How far, in degrees, the lines of print in a picture are turned clockwise from level: none when they run level, or
/// so nearly that the recogniser follows them by itself, or when the picture shows no lines clearly enough to tell.
double skewOf(const Image& image);

/// A picture's shades turned back by a skew, on a canvas grown to hold them whole and filled with the paper's shade.
struct Upright {
    Image page;
    QTransform placing; ///< Takes a point of the picture to its place on the page.
};
Upright turnedUpright(const Image& image, double skew);

} // namespace parvalo::Vision
