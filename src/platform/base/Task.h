#pragma once

#include <functional>
#include <memory>
#include <stop_token>

class QObject;
class QThread;

namespace parvalo {

/// Blocking work on a thread of its own, where checkCancellation() answers to cancel(). Destroying the task cancels
/// the work and waits for it, so whatever the work owns has been cleaned up by then.
class Task {
public:
    /// `work` must not throw. `then` is called afterwards on the context's thread, and may destroy the task.
    Task(std::function<void()> work, QObject* context, std::function<void()> then);
    ~Task();

    void cancel() { m_stop.request_stop(); }

private:
    std::stop_source m_stop;
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>();
};

} // namespace parvalo
