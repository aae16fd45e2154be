#include "platform/base/TerminationSignals.h"

#include "platform/base/Cancellation.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace parvalo {
namespace {

constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr char stopListening = 0;

/// A signal handler may do next to nothing, so it only notes the signal's number here, and wakes the listener.
int channel[2];
std::atomic<int> pending = 0;
/// The last signal that came, kept after its delivery: a check may take `pending` just as the run ends.
std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free);
TerminationSignals* current = nullptr;

/// Never waits: until a listener starts, nothing empties the pipe, and a full one only drops a wake-up, since the
/// signal itself is noted in `pending`.
void wake(char byte)
{
    [[maybe_unused]] const ssize_t written = ::write(channel[1], &byte, 1);
}

/// The listener takes what is in the pipe, so this gets its place there, after every wake-up before it.
void stopListener()
{
    while (::write(channel[1], &stopListening, 1) != 1 && (errno == EAGAIN || errno == EINTR))
        std::this_thread::yield();
}

void send(int number)
{
    const int interruptedErrno = errno;
    received = number;
    pending = number;
    wake(char(number));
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

TerminationSignals::TerminationSignals(std::function<void()> handler, Listening listening)
    : m_handler(std::move(handler))
{
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return;
    ::fcntl(channel[1], F_SETFL, O_NONBLOCK);
    current = this;
    pending = 0;
    received = 0;
    if (listening == Listening::atOnce)
        startListening();
    setOutsideStops({[] { current->deliver(); }, [] { current->startListening(); }});
    handleWith(send);
    // A closed pipe or a file size limit is to fail the write, not end the program in the middle of a run.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

TerminationSignals::~TerminationSignals()
{
    if (current != this)
        return;
    handleWith(SIG_DFL);
    setOutsideStops({});
    if (m_listener.joinable()) {
        stopListener();
        m_listener.join();
    }
    ::close(channel[0]);
    ::close(channel[1]);
    current = nullptr;
}

void TerminationSignals::startListening()
{
    std::call_once(m_starting, [this] {
        m_listener = std::thread([this] {
            char number = stopListening;
            while (TEMP_FAILURE_RETRY(::read(channel[0], &number, 1)) == 1 && number != stopListening)
                deliver();
        });
    });
}

/// Each signal is delivered once, by whichever of the listener and a check comes first.
void TerminationSignals::deliver()
{
    // Checks come often, and most find nothing.
    if (pending.load(std::memory_order_relaxed) == 0)
        return;
    if (pending.exchange(0) != 0)
        m_handler();
}

void TerminationSignals::passOn() const
{
    const int number = received.load();
    if (number == 0)
        return;
    std::signal(number, SIG_DFL);
    std::raise(number);
}

} // namespace parvalo
