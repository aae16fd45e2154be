#pragma once

#include "platform/imaging/Image.h"
#include "platform/imaging/ImageFormat.h"

/// Pictures as the bytes of a file, which never holds metadata. Failures are Problems; encoding can be cancelled.
namespace parvalo::ImageEncoder {

/// Writes every format but WebP. The quality, from 1 to 100, matters to the lossy ones. JPEG turns transparency white.
/// An ICO or ICNS file holds just this picture, which must have one of the format's sizes.
QByteArray encode(const Image& image, ImageFormat format, int quality = 100);
/// Whether `encode` can write the format on this system. Libraries may be built without a writer or a codec, and that
/// would otherwise only show as a failure to encode.
bool canWrite(ImageFormat format);

QByteArray jpeg(const QImage& bitmap, int quality);
QByteArray png(const QImage& bitmap);
/// A larger PNG in a fraction of the time, for handing to another program.
QByteArray quickPng(const Image& image);
/// An icon file of squares with sides of 16, 32, 128, 256 or 512 pixels, in the order given.
QByteArray icns(const QList<Image>& squares);

} // namespace parvalo::ImageEncoder
