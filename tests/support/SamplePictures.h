#pragma once

#include <QImage>
#include <QList>

/// Openly licensed pictures that Debian's python3-skimage ships, read where they are installed: photographs and a set
/// of faces of real people, cropped close and in shades of grey.
namespace parvalo::SamplePictures {

/// A photograph of the package, such as "chelsea.png" (a cat) or "motorcycle_left.png".
QImage photo(QStringView fileName);
/// One of the 100 faces, 25 × 25 pixels.
QImage face(int index);

/// The faces side by side, four to a row, each enlarged to a square of that edge.
QImage group(const QList<int>& faces, int edge);
/// Where the face at that place of the group lies.
QRect placeInGroup(int place, int edge);

} // namespace parvalo::SamplePictures
