/*
 * Opens or creates the lock file and holds an flock on its descriptor while the FileLock lives; a
 * negative descriptor marks an object that holds nothing.
 */
#include "platform/base/FileLock.h"

#include "platform/base/OpenFile.h"
#include "platform/base/Problem.h"

#include <QFile>

#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace parvalo {
namespace {

int openLockFile(const QString& path)
{
    return ::open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace

FileLock FileLock::waitFor(const QString& path, const QString& what)
{
    const int descriptor = openLockFile(path);
    if (descriptor < 0)
        throw fileProblem(what, u"saved", errno);
    // A signal can end the wait early with EINTR, which starts it again.
    TEMP_FAILURE_RETRY(::flock(descriptor, LOCK_EX));
    return FileLock(descriptor);
}

std::optional<FileLock> FileLock::tryTake(const QString& path) noexcept
{
    const int descriptor = openLockFile(path);
    FileLock lock(descriptor);
    if (descriptor < 0)
        return lock;
    // An flock belongs to one opening of the file, so a second attempt within this process is
    // refused too. The early return closes the descriptor through `lock`.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return {};
    return lock;
}

FileLock::FileLock(int descriptor) noexcept
    : m_descriptor(descriptor)
{
}

// Leaves -1 behind, so only one of the two unlocks and closes.
FileLock::FileLock(FileLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    // What this held goes with the other.
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

FileLock::~FileLock()
{
    if (m_descriptor < 0)
        return;
    // A child forked meanwhile shares the descriptor, so closing alone might not let go.
    ::flock(m_descriptor, LOCK_UN);
    ::close(m_descriptor);
}

} // namespace parvalo
