#include "files/FileDates.h"

#include "platform/base/Dates.h"
#include "platform/base/Files.h"

namespace parvalo::Engine {

QDateTime taken(const QString& file)
{
    const auto info = Files::tryInfo(file);
    return info ? info->modified : QDateTime::currentDateTime();
}

QString stamp(const QDateTime& date, QStringView pattern)
{
    return Dates::fixed(date, pattern);
}

} // namespace parvalo::Engine
