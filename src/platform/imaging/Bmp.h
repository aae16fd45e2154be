#pragma once

#include <QImage>

/// What Qt's BMP support lacks: it writes no alpha, and reads half a file as a success.
namespace parvalo::Bmp {

/// Uncompressed: 24 bits a pixel, or 32 when the bitmap has alpha.
QByteArray write(const QImage& bitmap);
/// Whether the file is long enough for the pixels that its header promises.
bool isComplete(QIODevice& file);

} // namespace parvalo::Bmp
