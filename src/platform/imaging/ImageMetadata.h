#pragma once

#include <QString>

/// What the rest of the program reads in a picture's metadata, in its own types.
namespace parvalo::ImageMetadata {

/// EXIF's DateTimeOriginal as it is written; empty when the file has none. Quick on files of other kinds.
QString captureDate(const QString& path);

} // namespace parvalo::ImageMetadata
