/*
 * Keeps one stop token for each thread and tells the work there whether to stop. A scope swaps its
 * token in and later restores the outer one. The outside hooks, shared by all threads, run before
 * the token is read, so that a stop they request shows at once.
 */
#include "platform/base/Cancellation.h"

#include <atomic>
#include <utility>

namespace parvalo {
namespace {
thread_local std::stop_token runningTask;
std::atomic<void (*)()> checkOutside = nullptr;
std::atomic<void (*)()> handOverOutside = nullptr;

void call(const std::atomic<void (*)()>& hook)
{
    if (const auto function = hook.load(std::memory_order_relaxed))
        function();
}

} // namespace

CancellationScope::CancellationScope(std::stop_token token)
    : m_outer(std::exchange(runningTask, std::move(token)))
{
}

// Nested scopes must end in reverse order, on the thread where they began.
CancellationScope::~CancellationScope()
{
    runningTask = std::move(m_outer);
}

std::stop_token currentStopToken()
{
    call(handOverOutside);
    return runningTask;
}

bool isCancelled()
{
    call(checkOutside);
    return runningTask.stop_requested();
}

void checkCancellation()
{
    if (isCancelled())
        throw Cancelled();
}

void setOutsideStops(OutsideStops stops)
{
    checkOutside = stops.check;
    handOverOutside = stops.handOver;
}

} // namespace parvalo
