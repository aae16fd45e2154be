#pragma once

#include <exception>
#include <stop_token>

namespace parvalo {

/// Thrown when the running task was asked to stop. It is not a Problem, and passes through untouched.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

/// Makes a token the one that checkCancellation() looks at on this thread, for as long as the scope lives.
class CancellationScope {
public:
    explicit CancellationScope(std::stop_token token);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

private:
    std::stop_token m_outer;
};

/// The running task's token, to hand to a worker thread or to a library's progress callback.
std::stop_token currentStopToken();
bool isCancelled();
void checkCancellation();

/// A source of stops from outside the program, such as a signal, that nothing listens to all the time: `check` runs
/// at every look at a token, `handOver` when a token leaves for a callback or another thread, which from then on must
/// hear of a stop without anyone looking.
struct OutsideStops {
    void (*check)() = nullptr;
    void (*handOver)() = nullptr;
};
void setOutsideStops(OutsideStops stops);

} // namespace parvalo
