#include "platform/base/Console.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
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

/// Waits for the reader of standard output to go away, and for the writer of standard input, without touching either.
class Console::Watch {
public:
    explicit Watch(int output)
        : m_wake(::eventfd(0, EFD_CLOEXEC))
    {
        if (m_wake >= 0)
            m_thread = std::thread([this, output] { watch(output); });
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

    std::stop_source readerGone;
    std::stop_source inputEnded;

private:
    /// A pipe reports an error once its reading end is closed, and a hang-up once its writing end is; a socket or
    /// terminal a hang-up either way. A file never does.
    void watch(int outputDescriptor)
    {
        enum { output, input, wake };
        pollfd watched[] = {{.fd = outputDescriptor, .events = 0, .revents = 0},
                            {.fd = STDIN_FILENO, .events = POLLRDHUP, .revents = 0},
                            {.fd = m_wake, .events = POLLIN, .revents = 0}};
        // Once the writer of the input has gone, what it wrote last is waited for, and then a moment more.
        bool inputHungUp = false;
        for (;;) {
            const bool drained = inputHungUp && unread(STDIN_FILENO) == 0;
            const int timeout = !inputHungUp ? -1 : drained ? int(patienceAfterInput.count()) : int(drainPause.count());
            const int ready = TEMP_FAILURE_RETRY(::poll(watched, std::size(watched), timeout));
            if (ready < 0 || watched[wake].revents != 0)
                return;
            if (ready == 0 && drained) {
                inputEnded.request_stop();
                inputHungUp = false;
            }
            if ((watched[output].revents & (POLLERR | POLLHUP)) != 0) {
                readerGone.request_stop();
                return;
            }
            for (const int index : {output, input}) {
                if ((watched[index].revents & POLLNVAL) != 0)
                    watched[index].fd = -1;
            }
            if ((watched[input].revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) {
                watched[input].fd = -1; // It would be reported again at once, without end.
                inputHungUp = true;
            }
        }
    }

    static int unread(int descriptor)
    {
        int count = 0;
        return ::ioctl(descriptor, FIONREAD, &count) == 0 ? count : 0;
    }

    static constexpr std::chrono::milliseconds drainPause{20};
    static constexpr std::chrono::milliseconds patienceAfterInput{500};

    const int m_wake;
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

Console::Watch& Console::watch()
{
    if (!m_watch)
        m_watch = std::make_unique<Watch>(m_output);
    return *m_watch;
}

std::stop_token Console::readerGone()
{
    return watch().readerGone.get_token();
}

std::stop_token Console::inputEnded()
{
    return watch().inputEnded.get_token();
}

} // namespace parvalo
