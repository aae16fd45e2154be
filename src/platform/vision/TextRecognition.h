#pragma once

#include "platform/imaging/Image.h"

namespace parvalo::Vision {

/// Boxes are in the picture's pixels, counted from its top left corner.
struct TextWord {
    QString text;
    QRectF box;      ///< Empty when the recogniser gives none.
    qsizetype start; ///< Its place in the line's text.
};

struct TextLine {
    QString text; ///< The words with one space between them. Never empty.
    QRectF box;
    QList<TextWord> words;
};

/// The lines of text in a picture, in reading order. Reads English and the other languages for which Tesseract's data
/// is installed. Can be cancelled.
QList<TextLine> recogniseText(const Image& image);
/// Several ways of reading the picture, doubtful lines included, for when missing a word is worse than seeing it twice.
/// No dictionary corrects them, so names and codes stay as they are written.
QList<QList<TextLine>> textReadings(const Image& image);

} // namespace parvalo::Vision
