#pragma once

#include "platform/base/FolderLock.h"
#include "platform/base/Literals.h"

namespace parvalo {

/// A new folder that only its owner can enter. It is removed with all it holds on every way out, unless published.
class PrivateFolder {
public:
    /// Named by the prefix and a UUID, inside an existing folder.
    PrivateFolder(const QString& parent, QStringView prefix);
    /// The same in the temporary folder.
    explicit PrivateFolder(QStringView prefix);
    /// One that is locked for as long as it lives, so that removeAbandoned() can tell it from one that a process left
    /// behind when it was killed.
    static PrivateFolder locked(const QString& parent, QStringView prefix);
    PrivateFolder(PrivateFolder&& other) noexcept;
    ~PrivateFolder();

    const QString& path() const { return m_path; }
    /// The path of an item in it.
    QString file(const QString& name) const;

    /// Renames it where it lies and keeps it. Returns the new path.
    QString publish(const QString& name);
    /// Keeps it as it is. Returns its path.
    QString release();

    /// Removes the folders that locked() made in the parent with this prefix and whose process has ended. A folder
    /// of that name that isn't ours alone stays, and so does one that is in use.
    static void removeAbandoned(const QString& parent, QStringView prefix) noexcept;

private:
    QString m_path;
    std::optional<FolderLock> m_lock;
};

} // namespace parvalo
