/*
 * Keeps what was last learnt about the on-device model and the stored keys. Other threads ask and
 * wait in current, then record the answer through learn. The interface thread reads the stored
 * value and, when that is old or newly wanted, has renew start askEverything in the thread pool,
 * where model and hasKey take the asking branch. m_mutex guards the question numbers and the
 * deadline and isn't held while asking.
 */
#include "planning/AIStatus.h"

#include "planning/Providers.h"
#include "platform/base/Cancellation.h"
#include "platform/base/UserDefaults.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace parvalo {
namespace {

constexpr std::chrono::seconds freshFor{30};

thread_local bool isInterfaceThread = false;

} // namespace

AIStatus::InterfaceThread::InterfaceThread()
{
    isInterfaceThread = true;
}

AIStatus::InterfaceThread::~InterfaceThread()
{
    isInterfaceThread = false;
}

AIStatus::AIStatus()
{
    // The first call of shared may come from a worker thread, whose end would leave the slots
    // below without an event loop.
    moveToThread(qApp->thread());
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_quitting.request_stop(); });
    connect(&UserDefaults::standard(), &UserDefaults::changed, this, [this](const QString& key) {
        if (key.startsWith(u"ai."))
            Q_EMIT changed();
    });
}

AIStatus& AIStatus::shared()
{
    static auto* const status = new AIStatus;
    return *status;
}

template <class Value>
void AIStatus::learn(Answer<Value>& answer, quint64 question, Value value)
{
    {
        const std::lock_guard lock(m_mutex);
        if (question < answer.question)
            return;
        answer.question = question;
        if (answer.value.exchange(value) == value)
            return;
    }
    // Emitted after unlocking, because a slot that runs at once may call model or hasKey, which
    // lock m_mutex again.
    Q_EMIT changed();
}

template <class Value>
Value AIStatus::current(Answer<Value>& answer, const auto& ask)
{
    if (!isInterfaceThread) {
        // Numbered before asking: if question 5 is answered after question 6, learn drops it,
        // though its own caller still gets the value.
        const quint64 question = ++m_questions;
        const Value value = ask();
        learn(answer, question, value);
        return value;
    }
    const Value known = answer.value;
    // An answer that nobody wanted before was never asked for.
    const bool isFirstWanted = !answer.wanted.exchange(true);
    if (const std::lock_guard lock(m_mutex); !m_freshness.hasExpired() && !isFirstWanted)
        return known;
    renew(Keys::wanted);
    return known;
}

LanguageModel::Availability AIStatus::model()
{
    return current(m_model, LanguageModel::availability);
}

bool AIStatus::hasKey(Provider provider)
{
    return current(m_keys[provider], [&] { return Providers::hasKey(provider); });
}

void AIStatus::noteKey(Provider provider, bool isStored)
{
    // The new number outranks questions still under way, whose answers may be older than this
    // change.
    learn(m_keys[provider], ++m_questions, isStored);
}

void AIStatus::refresh()
{
    renew(Keys::all);
}

void AIStatus::renew(Keys keys)
{
    {
        const std::lock_guard lock(m_mutex);
        // Set before the answers arrive, so that redraws in the meantime don't each start a job.
        m_freshness.setRemainingTime(freshFor);
    }
    // The application waits for this pool as it ends.
    QThreadPool::globalInstance()->start([this, keys] { askEverything(keys); });
}

void AIStatus::askEverything(Keys keys)
{
    const CancellationScope scope(m_quitting.get_token());
    try {
        model();
        for (const Provider provider : Provider::allCases()) {
            if (keys == Keys::all || m_keys[provider].wanted)
                hasKey(provider);
        }
    } catch (const Cancelled&) {
        // Nobody is left to tell.
    }
}

} // namespace parvalo
