/*
 * Runs the work in a new thread under a cancellation scope, and reports its end through the
 * context's event loop.
 */
#include "platform/base/Task.h"

#include "platform/base/Cancellation.h"

#include <QThread>

namespace parvalo {

Task::Task(std::function<void()> work, QObject* context, std::function<void()> then)
    : m_thread(QThread::create([work = std::move(work), token = m_stop.get_token()] {
        const CancellationScope scope(token);
        work();
    }))
{
    QObject::connect(m_thread.get(), &QThread::finished, context,
                     [alive = std::weak_ptr(m_alive), then = std::move(then)] {
                         // A finish already queued for the context can arrive after the task is
                         // destroyed, and must then do nothing.
                         if (!alive.expired())
                             then();
                     });
    // Started only once connected, so that even very short work can't finish unnoticed.
    m_thread->start();
}

Task::~Task()
{
    cancel();
    m_thread->wait();
}

} // namespace parvalo
