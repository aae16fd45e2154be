#pragma once

#include "platform/imaging/Image.h"

#include <QStringList>

namespace parvalo::Vision {

/// The text of every QR, Data Matrix, Aztec, PDF417 and linear code in the picture. Equal codes are each listed.
QStringList barcodes(const Image& image);

/// The two below are black on white with one pixel for each module, or a null bitmap when the text doesn't fit.
/// UTF-8 at correction level M, with a margin of one module.
QImage qrCode(const QString& text);
/// Bars 32 pixels high, with a quiet space of 10 on every side.
QImage code128(const QString& text);
/// Such a code with a further white margin in modules, enlarged by whole factors so that its edges stay hard.
QImage enlargedCode(const QImage& code, int margin, QSize moduleSize);

} // namespace parvalo::Vision
