#include "ui/kit/Background.h"

#include "platform/base/Cancellation.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <map>

namespace parvalo {

struct Background::Run : std::enable_shared_from_this<Run> {
    Body body;
    Failed failed;
    Stopped stopped;
    std::stop_source stop;
    bool wanted = true; ///< Only the interface thread touches this.

    /// The threads that haven't ended, on the interface thread.
    static inline std::map<QThread*, std::shared_ptr<Run>> live;

    void begin();
    void work();
    void post(std::function<void()> action);
};

void Background::Run::begin()
{
    static const bool waitsAtExit = (qAddPostRoutine(finishAll), true);
    Q_UNUSED(waitsAtExit)
    if (!wanted)
        return;
    QThread* thread = QThread::create([this] { work(); });
    live.emplace(thread, shared_from_this());
    QObject::connect(thread, &QThread::finished, qApp, [thread] {
        if (live.erase(thread) > 0)
            thread->deleteLater();
    });
    thread->start();
}

void Background::Run::work()
{
    const CancellationScope scope(stop.get_token());
    const auto failure = [this](const Problem& problem) -> std::function<void()> {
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
    post([this, outcome = std::move(outcome)] {
        wanted = false;
        if (outcome)
            outcome();
    });
}

void Background::Run::post(std::function<void()> action)
{
    auto deliver = [run = shared_from_this(), action = std::move(action)] {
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
    if (const auto delay = std::exchange(m_delay, {}); delay.count() > 0)
        QTimer::singleShot(delay, qApp, [run = m_run] { run->begin(); });
    else
        m_run->begin();
}

bool Background::isRunning() const
{
    return m_run && m_run->wanted;
}

void Background::stop()
{
    if (m_run)
        m_run->stop.request_stop();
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
    for (const auto& [thread, run] : running) {
        run->wanted = false;
        run->stop.request_stop();
    }
    for (const auto& [thread, run] : running) {
        thread->wait();
        delete thread;
    }
}

} // namespace parvalo
