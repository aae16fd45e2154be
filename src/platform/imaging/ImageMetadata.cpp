/*
 * Forwards the question to ImageSource, so callers needn't include its header.
 */
#include "platform/imaging/ImageMetadata.h"

#include "platform/imaging/ImageSource.h"

namespace parvalo::ImageMetadata {

QString captureDate(const QString& path)
{
    return ImageSource::captureDate(path);
}

} // namespace parvalo::ImageMetadata
