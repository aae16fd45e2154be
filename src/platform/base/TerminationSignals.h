#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace parvalo {

/// Turns SIGINT, SIGTERM, SIGHUP and SIGQUIT into a call, so that the program can clean up before it ends.
/// Only one may exist.
class TerminationSignals {
public:
    enum class Listening {
        /// On a thread of its own from the start, for a program whose work doesn't check for cancellation.
        atOnce,
        /// The next check for cancellation makes the call, and a thread of its own starts only when a cancellation
        /// token is handed on. Once a process has a second thread, every allocation and every shared pointer pays
        /// for locking, which slows a run of many small objects by a tenth.
        whenNeeded,
    };

    /// The handler is called on a thread of its own, or by a check for cancellation.
    explicit TerminationSignals(std::function<void()> handler, Listening listening = Listening::atOnce);
    ~TerminationSignals();

    /// When a signal came, ends the program by it, so that a calling script stops too.
    void passOn() const;

private:
    void startListening();
    void deliver();

    std::function<void()> m_handler;
    std::once_flag m_starting;
    std::thread m_listener;
};

} // namespace parvalo
