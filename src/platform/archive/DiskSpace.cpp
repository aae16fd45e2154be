#include "platform/archive/DiskSpace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace parvalo::Archive {
namespace {

std::function<std::optional<DiskSpace>(const QString&)>& measurer()
{
    static std::function<std::optional<DiskSpace>(const QString&)> measure;
    return measure;
}

std::optional<DiskSpace> systemDiskSpace(const QString& folder)
{
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return {};
    return DiskSpace{qint64(disk.f_bavail * disk.f_frsize), qint64(disk.f_blocks * disk.f_frsize)};
}

} // namespace

std::optional<DiskSpace> diskSpace(const QString& folder)
{
    return measurer() ? measurer()(folder) : systemDiskSpace(folder);
}

void setDiskSpace(std::function<std::optional<DiskSpace>(const QString& folder)> measure)
{
    measurer() = std::move(measure);
}

std::optional<qint64> spareRoom(const QString& folder)
{
    // A full disk stops the system and the other programs too, but a small one, such as a memory stick, is no less
    // there to be filled.
    constexpr qint64 mostKeptFree = qint64(1) << 30;
    constexpr qint64 keptShare = 20;
    const std::optional<DiskSpace> space = diskSpace(folder);
    if (!space)
        return {};
    return space->free - std::min(mostKeptFree, space->total / keptShare);
}

} // namespace parvalo::Archive
