#pragma once

#include <QString>

#include <optional>

namespace parvalo {

/// A lock on a file that one holder at a time has, among processes and within one. The system lets go of it when a
/// process ends, however it ends, so a holder that was killed never keeps others out.
class FileLock {
public:
    /// Waits for the lock. Throws a Problem when the file can't be made, saying that `what` couldn't be saved.
    static FileLock waitFor(const QString& path, const QString& what);
    /// None while another holds it. Where the file can't be made, as in a home that can't be written, one that holds
    /// nothing, since no lock can be shared there.
    static std::optional<FileLock> tryTake(const QString& path) noexcept;

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    ~FileLock();

private:
    explicit FileLock(int descriptor) noexcept;

    int m_descriptor;
};

} // namespace parvalo
