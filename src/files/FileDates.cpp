/*
 * Dates a file by its capture metadata, falling back to its modification time and then to the
 * present, and formats such dates for use in names.
 */
#include "files/FileDates.h"

#include "platform/base/Dates.h"
#include "platform/base/Files.h"
#include "platform/imaging/ImageMetadata.h"

namespace parvalo::Engine {

QDateTime taken(const QString& file)
{
    if (const auto captured = Dates::parseFixed(ImageMetadata::captureDate(file), u"yyyy:MM:dd HH:mm:ss"))
        return *captured;
    const auto info = Files::tryInfo(file);
    return info ? info->modified : QDateTime::currentDateTime();
}

QString stamp(const QDateTime& date, QStringView pattern)
{
    return Dates::fixed(date, pattern);
}

} // namespace parvalo::Engine
