#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace parvalo::Archive {

/// In bytes.
struct DiskSpace {
    qint64 free; ///< What may still be written there.
    qint64 total;
};

/// Of the disk that holds the folder. Nothing when the system can't tell.
std::optional<DiskSpace> diskSpace(const QString& folder);
/// Tests give figures of their own in place of the system's. Null brings the system's back.
void setDiskSpace(std::function<std::optional<DiskSpace>(const QString& folder)> measure);

/// What may be written into the folder while 5 % of its disk, or 1 GB where that is less, stays free. Below 0 when
/// already less is free; nothing when the system can't tell.
std::optional<qint64> spareRoom(const QString& folder);

} // namespace parvalo::Archive
