/*
 * Runs a body on a task's thread and brings its outcome back to the application's thread as a
 * queued call. launch() replaces the slot's run with a new one, which begins at once or when a
 * timer fires. Callbacks and progress alike pass through post(), which drops them once the run is
 * no longer wanted. A shared set keeps a run alive until its work ends, and finishAll() empties
 * that set.
 */
#include "ui/kit/Background.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Task.h"

#include <QCoreApplication>
#include <QTimer>

#include <set>

namespace parvalo {

struct Background::Run : std::enable_shared_from_this<Run> {
    Body body;
    Failed failed;
    Stopped stopped;
    // Only the interface thread touches these.
    bool wanted = true;
    bool stopping = false;
    std::unique_ptr<Task> task;

    /// Those whose work hasn't ended.
    static inline std::set<std::shared_ptr<Run>> live;
    /// Those that wait before they start.
    static inline int delayed = 0;

    void begin();
    void stop();
    void work();
    void finish(std::function<void()> outcome);
    void post(std::function<void()> action);
};

void Background::Run::begin()
{
    static const bool waitsAtExit = (qAddPostRoutine(finishAll), true);
    Q_UNUSED(waitsAtExit)
    if (!wanted)
        return;
    // Stopped while it waited: the work never starts, as it would have stopped at once.
    if (stopping)
        return finish(stopped);
    live.insert(shared_from_this());
    task = std::make_unique<Task>([this] { work(); }, qApp,
                                  [this] {
                                      // Erasing from the set may drop the last other owner, and
                                      // the task still has to be reset after it.
                                      const std::shared_ptr<Run> keep = shared_from_this();
                                      live.erase(keep);
                                      task.reset();
                                  });
}

void Background::Run::stop()
{
    stopping = true;
    if (task)
        task->cancel();
}

void Background::Run::work()
{
    const auto failure = [this](const Problem& problem) -> std::function<void()> {
        // An absent handler gives an empty outcome, which finish() tests for, since calling an
        // empty std::function throws.
        return failed ? [this, problem] { failed(problem); } : std::function<void()>();
    };
    std::function<void()> outcome;
    try {
        checkCancellation();
        outcome = body([this](std::function<void()> action) { post(std::move(action)); });
    } catch (const Cancelled&) {
        outcome = stopped;
    } catch (const Problem& problem) {
        outcome = failure(problem);
    } catch (const std::exception& error) {
        outcome = failure(Problem(describe(error)));
    }
    finish(std::move(outcome));
}

void Background::Run::finish(std::function<void()> outcome)
{
    post([this, outcome = std::move(outcome)] {
        // Lowered before the callback, so that isRunning() is already false there; whatever is
        // delivered later is dropped.
        wanted = false;
        if (outcome)
            outcome();
    });
}

void Background::Run::post(std::function<void()> action)
{
    auto deliver = [run = shared_from_this(), action = std::move(action)] {
        // Checked on delivery, not on posting, as cancel() may come in between.
        if (run->wanted)
            action();
    };
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(deliver), Qt::QueuedConnection);
}

Background& Background::after(std::chrono::milliseconds delay)
{
    m_delay = delay;
    return *this;
}

void Background::launch(Body body, Failed failed, Stopped stopped)
{
    cancel();
    m_run = std::make_shared<Run>();
    m_run->body = std::move(body);
    m_run->failed = std::move(failed);
    m_run->stopped = std::move(stopped);
    // The delay is used up by this one launch. Three launches within 500 ms, each with that delay,
    // leave three timers, but the first two runs are no longer wanted when theirs fire, so begin()
    // returns at once.
    if (const auto delay = std::exchange(m_delay, {}); delay.count() > 0) {
        ++Run::delayed;
        QTimer::singleShot(delay, qApp, [run = m_run] {
            --Run::delayed;
            run->begin();
        });
    } else
        m_run->begin();
}

bool Background::allIdle()
{
    return Run::delayed == 0 && Run::live.empty();
}

bool Background::isRunning() const
{
    return m_run && m_run->wanted;
}

void Background::stop()
{
    if (m_run)
        m_run->stop();
}

void Background::cancel()
{
    stop();
    if (const std::shared_ptr<Run> run = std::exchange(m_run, {}))
        run->wanted = false;
}

void Background::finishAll()
{
    const auto running = std::exchange(Run::live, {});
    // All are told to stop before the first is waited for, so that they wind down side by side.
    for (const auto& run : running) {
        run->wanted = false;
        run->task->cancel();
    }
    // Each task waits for its thread as it goes.
    for (const auto& run : running)
        run->task.reset();
}

} // namespace parvalo
