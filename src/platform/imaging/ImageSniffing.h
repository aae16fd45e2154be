#pragma once

#include "platform/imaging/ImageFormat.h"

#include <QIODevice>

#include <optional>

/// What the bytes of a picture file say and the decoders don't.
namespace parvalo::ImageSniffing {

/// By the first bytes, whatever the file is called.
std::optional<ImageFormat> format(QIODevice& file);
/// Whether it is an animation that the decoders would take for its still picture.
bool hidesAnimation(QIODevice& file, ImageFormat format);
/// The text of DateTimeOriginal in a TIFF file or an EXIF block; empty without one.
QString captureDate(QIODevice& tiff);
/// Whether every pixel of a JPEG file is there. Many whole files have harmless flaws that also make a decoder warn.
bool isWholeJpeg(QByteArrayView file);

} // namespace parvalo::ImageSniffing
