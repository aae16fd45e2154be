/*
 * Wraps a POSIX descriptor in an object that owns it, and turns failed system calls into Problems
 * that name the file. The static functions open the file, the reading and writing methods go on
 * from its current position, and the destructor closes it. Only an explicit close() reports a
 * failure to close, so code that writes should call it before it counts the file as saved.
 */
#include "platform/base/OpenFile.h"

#include "platform/base/Cancellation.h"
#include "platform/base/LargeBuffers.h"
#include "platform/base/Path.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace parvalo {
namespace {
constexpr qint64 chunkBytes = 1024 * 1024;
}

Problem fileProblem(const QString& path, QStringView verb, int error)
{
    return Problem(u"“%1” couldn’t be %2. %3."_s.arg(Path::name(path), verb, qt_error_string(error)));
}

OpenFile::OpenFile(int descriptor, QString path)
    : m_descriptor(descriptor)
    , m_path(std::move(path))
{
}

// The source is left with -1, so that its destructor doesn't close the descriptor that moved here.
OpenFile::OpenFile(OpenFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_path(std::move(other.m_path))
{
}

OpenFile::~OpenFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

OpenFile OpenFile::forReading(const QString& path)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before the type could be
    // checked. The check is on the open descriptor, not the path, so it is about the very file
    // that will be read.
    OpenFile file(::open(Path::native(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
    struct stat status {};
    if (file.m_descriptor < 0 || ::fstat(file.m_descriptor, &status) != 0)
        throw fileProblem(path, u"opened", errno);
    if (!S_ISREG(status.st_mode))
        throw Problem(u"“%1” couldn’t be opened. It isn’t a regular file."_s.arg(Path::name(path)));
    return file;
}

OpenFile OpenFile::create(const QString& path, int mode)
{
    const int descriptor = ::open(Path::native(path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        throw fileProblem(path, u"saved", errno);
    return {descriptor, path};
}

OpenFile OpenFile::forAppending(const QString& path)
{
    const int descriptor = ::open(Path::native(path), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throw fileProblem(path, u"saved", errno);
    return {descriptor, path};
}

void OpenFile::readChunks(const std::function<void(QByteArrayView)>& use)
{
    // read() returns an empty piece only at the end of the file, which ends the loop.
    for (QByteArray chunk = read(chunkBytes); !chunk.isEmpty(); chunk = read(chunkBytes)) {
        checkCancellation();
        use(chunk);
    }
}

QByteArray OpenFile::read(qint64 limit)
{
    // The size is only a guess, since the file may be growing; the byte to spare lets the loop see the end.
    struct stat status {};
    ::fstat(m_descriptor, &status);
    QByteArray bytes;
    reserveLarge(bytes, std::min(limit, std::max<qint64>(chunkBytes, status.st_size + 1)));
    while (bytes.size() < limit) {
        const qsizetype filled = bytes.size();
        // Doubles once the buffer is full. The first pass needs a capacity above zero: twice
        // nothing would leave no room, and a read of no bytes looks like the end of the file.
        const qint64 room = filled < bytes.capacity() ? bytes.capacity() : 2 * filled;
        bytes.resize(std::min(limit, room));
        const ssize_t count = TEMP_FAILURE_RETRY(::read(m_descriptor, bytes.data() + filled, bytes.size() - filled));
        if (count < 0)
            throw fileProblem(m_path, u"read", errno);
        // Drops the part of the buffer that this read didn't fill. A short read isn't the end;
        // only a count of zero is.
        bytes.truncate(filled + count);
        if (count == 0)
            break;
    }
    return bytes;
}

void OpenFile::write(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(m_descriptor, bytes.data(), bytes.size()));
        if (count < 0)
            throw fileProblem(m_path, u"saved", errno);
        // The system may take fewer bytes than it was given, so the rest goes round again. After a
        // failure, the earlier part may already be in the file.
        bytes = bytes.sliced(count);
    }
}

void OpenFile::sync()
{
    if (::fsync(m_descriptor) != 0)
        throw fileProblem(m_path, u"saved", errno);
}

void OpenFile::close()
{
    // The descriptor is given up before the result is known, so the destructor can't close it
    // again. Linux frees the number even on EINTR, so that counts as closed and isn't retried. A
    // second call throws, as -1 can't be closed.
    if (::close(std::exchange(m_descriptor, -1)) != 0 && errno != EINTR)
        throw fileProblem(m_path, u"saved", errno);
}

} // namespace parvalo
