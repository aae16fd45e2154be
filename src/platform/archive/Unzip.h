#pragma once

#include <QString>

namespace parvalo::Archive {

/// Extracts a ZIP archive into an existing folder. Throws a Problem for a damaged or encrypted archive, for one with a
/// name or a link that leads out of the folder, and for one that would leave less than 1 GB, or 5 % of the disk, free;
/// the caller then discards the folder. Can be cancelled.
void unzip(const QString& archive, const QString& folder);

} // namespace parvalo::Archive
