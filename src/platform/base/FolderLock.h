#pragma once

#include <QString>

#include <optional>

namespace parvalo {

/// Says that a folder is in use, by a lock on a file inside it. The system lets go of the lock when the process ends,
/// however it ends, so a folder that a killed process left behind can be told from one whose work goes on.
class FolderLock {
public:
    /// Marks a new folder. Where that fails, as on a file system without locks, the folder is only never taken for
    /// abandoned.
    explicit FolderLock(const QString& folder) noexcept;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    /// Before the folder is kept or given another name. The lock holds until this object goes.
    void removeMark() noexcept;

    /// Takes the lock of a folder that no process holds any longer. None unless the folder is ours alone (mode 0700,
    /// not a link) and is marked.
    static std::optional<FolderLock> takeAbandoned(const QString& folder) noexcept;

private:
    FolderLock(int descriptor, QString mark) noexcept;

    int m_descriptor = -1;
    QString m_mark; ///< The path of the locked file, while it has one.
};

} // namespace parvalo
