#include "platform/base/Console.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace parvalo {
namespace {

/// Returns a descriptor of our own for the stream, and points the well-known one at the null device.
int takeOver(int stream)
{
    const int own = ::fcntl(stream, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
#ifdef __SANITIZE_ADDRESS__
    if (stream == STDERR_FILENO)
        return own; // The sanitizers report there.
#endif
    if (const int nowhere = ::open("/dev/null", O_WRONLY); nowhere != stream) {
        ::dup2(nowhere, stream);
        ::close(nowhere);
    }
    return own;
}

void writeLine(int descriptor, const QString& text)
{
    const QByteArray line = text.toUtf8() + '\n';
    for (QByteArrayView rest = line; !rest.isEmpty();) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor, rest.data(), rest.size()));
        if (count < 0)
            return; // The reader has gone, and there is nobody else to tell.
        rest = rest.sliced(count);
    }
}

} // namespace

Console::Console()
    : m_output(takeOver(STDOUT_FILENO))
    , m_errors(takeOver(STDERR_FILENO))
{
}

Console::~Console()
{
    ::close(m_output);
    ::close(m_errors);
}

void Console::say(const QString& text) const
{
    writeLine(m_output, text);
}

void Console::fail(const QString& text) const
{
    writeLine(m_errors, text);
}

} // namespace parvalo
