#include "platform/base/FolderLock.h"

#include "platform/base/Path.h"

#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvalo {
namespace {

const char markName[] = ".in-use";
const char draftName[] = ".in-use-draft";

/// Read and write, since a network file system locks only what could be written.
constexpr int openFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

bool isOurs(const struct stat& status, mode_t type)
{
    return (status.st_mode & S_IFMT) == type && status.st_uid == ::geteuid();
}

} // namespace

FolderLock::FolderLock(const QString& folder) noexcept
{
    const QByteArray draft = Path::native(Path::join(folder, QString::fromLatin1(draftName)));
    const QString mark = Path::join(folder, QString::fromLatin1(markName));
    const int descriptor = ::open(draft, openFlags | O_CREAT | O_EXCL, 0600);
    if (descriptor < 0)
        return;
    // Locked before it takes the name that is looked for, so that it is never seen without its lock.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ::rename(draft, Path::native(mark)) != 0) {
        ::unlink(draft);
        ::close(descriptor);
        return;
    }
    m_descriptor = descriptor;
    m_mark = mark;
}

FolderLock::FolderLock(int descriptor, QString mark) noexcept
    : m_descriptor(descriptor)
    , m_mark(std::move(mark))
{
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_mark(std::exchange(other.m_mark, {}))
{
}

FolderLock::~FolderLock()
{
    if (m_descriptor < 0)
        return;
    // A child forked meanwhile shares the descriptor, so closing alone might not let go.
    ::flock(m_descriptor, LOCK_UN);
    ::close(m_descriptor);
}

void FolderLock::removeMark() noexcept
{
    if (!m_mark.isEmpty())
        ::unlink(Path::native(std::exchange(m_mark, {})));
}

std::optional<FolderLock> FolderLock::takeAbandoned(const QString& folder) noexcept
{
    const int directory = ::open(Path::native(folder), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (directory < 0)
        return {};
    struct stat status {};
    const bool isPrivate =
        ::fstat(directory, &status) == 0 && isOurs(status, S_IFDIR) && (status.st_mode & 07777) == 0700;
    const int descriptor = isPrivate ? ::openat(directory, markName, openFlags) : -1;
    ::close(directory);
    if (descriptor < 0)
        return {};
    FolderLock lock(descriptor, {});
    if (::fstat(descriptor, &status) != 0 || !isOurs(status, S_IFREG) || ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return {};
    return lock;
}

} // namespace parvalo
