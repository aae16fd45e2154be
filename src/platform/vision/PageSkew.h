#pragma once

#include "platform/imaging/Image.h"

#include <QTransform>

#include <optional>

namespace parvalo::Vision {

/// A picture's shades turned so that its lines of print run level, on a canvas grown to hold them whole and filled
/// with the paper's shade.
struct Upright {
    Image page;
    QTransform placing; ///< Takes a point of the picture to its place on the page.
};

/// The picture turned level when its lines of print run aslant; none when they run level, or so nearly that the
/// recogniser follows them by itself, or when the picture shows no lines clearly enough to tell.
std::optional<Upright> turnedLevel(const Image& image);

} // namespace parvalo::Vision
