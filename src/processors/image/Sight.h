#pragma once

#include "platform/imaging/Image.h"

namespace parvalo::Vision {
struct TextLine;
}

/// The steps that look at what a picture shows. Boxes are in pixels, counted from the top left corner.
namespace parvalo::Sight {

/// Everything but the main subject becomes transparent.
Image cutOut(const Image& image);

QList<QRectF> faces(const Image& image);
/// With every face, and a margin for hair and chin, pixelated in blocks of at least 4 pixels, and large enough that no
/// more than 8 cross a face.
Image blurFaces(const Image& image, int block);

/// With rounded corners and a shadow, on a gradient that reaches that far beyond it on every side.
Image frame(const Image& image, int padding);

/// The box of every place where the text can be read, whatever its case. Boxes hold whole words.
QList<QRectF> find(const QString& text, const Image& image);
/// The same in lines that have been recognised. A match whose own box isn't known gets that of its line.
QList<QRectF> find(const QString& text, const QList<Vision::TextLine>& lines);
/// With a black box over each of them.
Image redact(const Image& image, const QString& text);

} // namespace parvalo::Sight
