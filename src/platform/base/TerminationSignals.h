#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace parvalo {

/// Turns SIGINT, SIGTERM, SIGHUP and SIGQUIT into a call, so that the program can clean up before it ends.
/// Only one may exist.
class TerminationSignals {
public:
    /// The handler is called on a thread of its own.
    explicit TerminationSignals(std::function<void()> handler);
    ~TerminationSignals();

    /// When a signal came, ends the program by it, so that a calling script stops too.
    void passOn() const;

private:
    std::atomic<int> m_received = 0;
    std::thread m_listener;
};

} // namespace parvalo
