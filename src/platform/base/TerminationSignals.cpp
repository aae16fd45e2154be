#include "platform/base/TerminationSignals.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace parvalo {
namespace {

constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr char stopListening = 0;

/// A signal handler may do next to nothing, so it only writes the signal's number here.
int channel[2];

void send(int number)
{
    const int interruptedErrno = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(channel[1], &byte, 1);
    errno = interruptedErrno;
}

void handleWith(void (*handler)(int))
{
    for (const int number : terminationSignals) {
        // What was ignored from the start, as under nohup, stays ignored.
        if (std::signal(number, handler) == SIG_IGN)
            std::signal(number, SIG_IGN);
    }
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> handler)
{
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return;
    m_listener = std::thread([this, handler = std::move(handler)] {
        char number = stopListening;
        while (TEMP_FAILURE_RETRY(::read(channel[0], &number, 1)) == 1 && number != stopListening) {
            m_received = number;
            handler();
        }
    });
    handleWith(send);
    // A closed pipe or a file size limit is to fail the write, not end the program in the middle of a run.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_listener.joinable())
        return;
    handleWith(SIG_DFL);
    send(stopListening);
    m_listener.join();
    ::close(channel[0]);
    ::close(channel[1]);
}

void TerminationSignals::passOn() const
{
    if (m_received == 0)
        return;
    std::signal(m_received, SIG_DFL);
    std::raise(m_received);
}

} // namespace parvalo
