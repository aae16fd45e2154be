#include "platform/base/Cancellation.h"

#include <utility>

namespace parvalo {
namespace {
thread_local std::stop_token runningTask;
}

CancellationScope::CancellationScope(std::stop_token token)
    : m_outer(std::exchange(runningTask, std::move(token)))
{
}

CancellationScope::~CancellationScope()
{
    runningTask = std::move(m_outer);
}

std::stop_token currentStopToken()
{
    return runningTask;
}

bool isCancelled()
{
    return runningTask.stop_requested();
}

void checkCancellation()
{
    if (isCancelled())
        throw Cancelled();
}

} // namespace parvalo
