#include "platform/base/Console.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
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

/// Waits for the reader of a descriptor to go away, without writing to it.
class Console::Watch {
public:
    explicit Watch(int descriptor)
        : m_wake(::eventfd(0, EFD_CLOEXEC))
    {
        if (m_wake >= 0)
            m_thread = std::thread([this, descriptor] { waitForHangUp(descriptor); });
    }
    ~Watch()
    {
        if (!m_thread.joinable())
            return;
        const uint64_t once = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &once, sizeof once);
        m_thread.join();
        ::close(m_wake);
    }
    Q_DISABLE_COPY_MOVE(Watch)

    std::stop_token token() const { return m_gone.get_token(); }

private:
    /// A pipe reports an error once its reading end is closed, a socket or terminal a hang-up; a file never does.
    void waitForHangUp(int descriptor)
    {
        pollfd watched[] = {{.fd = descriptor, .events = 0, .revents = 0},
                            {.fd = m_wake, .events = POLLIN, .revents = 0}};
        while (TEMP_FAILURE_RETRY(::poll(watched, std::size(watched), -1)) > 0) {
            if (watched[1].revents != 0 || (watched[0].revents & POLLNVAL) != 0)
                return;
            if ((watched[0].revents & (POLLERR | POLLHUP)) != 0) {
                m_gone.request_stop();
                return;
            }
        }
    }

    const int m_wake;
    std::stop_source m_gone;
    std::thread m_thread;
};

Console::Console()
    : m_output(takeOver(STDOUT_FILENO))
    , m_errors(takeOver(STDERR_FILENO))
{
}

Console::~Console()
{
    m_watch.reset();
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

std::stop_token Console::readerGone()
{
    if (!m_watch)
        m_watch = std::make_unique<Watch>(m_output);
    return m_watch->token();
}

} // namespace parvalo
