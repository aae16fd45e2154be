#pragma once

#include "planning/Provider.h"
#include "platform/net/LanguageModel.h"

#include <QDeadlineTimer>
#include <QObject>

#include <atomic>
#include <mutex>
#include <stop_token>

namespace parvalo {

/// Whether the on-device model answers and which keys are stored: the two things behind Planner::modelAvailable,
/// Providers::ready and AIAccess that take a server's answer to know.
///
/// The interface thread gets what was last learnt, at once, and an old answer is renewed in the background. So a screen
/// may ask on every redraw, and should redraw on `changed`. Every other thread waits for a fresh answer.
///
/// A locked keyring may ask the person to unlock it at any question, so the renewal asks only for the keys that have
/// been asked for; `refresh`, for the AI settings, asks for all.
class AIStatus : public QObject {
    Q_OBJECT

public:
    /// Makes the current thread the interface thread for as long as it lives. The command line has none.
    class InterfaceThread {
    public:
        InterfaceThread();
        ~InterfaceThread();
        Q_DISABLE_COPY_MOVE(InterfaceThread)
    };

    /// Not before the application object exists.
    static AIStatus& shared();

    LanguageModel::Availability model();
    bool hasKey(Provider provider);

    /// Asks again in the background, for every key too.
    void refresh();
    /// For the code that has just stored or removed a key.
    void noteKey(Provider provider, bool isStored);

Q_SIGNALS:
    /// One of the answers, or one of the AI settings, has changed. Emitted on whichever thread found out.
    void changed();

private:
    template <class Value>
    struct Answer {
        std::atomic<Value> value;
        quint64 question = 0;             ///< Questions are numbered, so that a slow answer can't replace a later one.
        std::atomic<bool> wanted = false; ///< Whether the interface has asked for it.
    };

    AIStatus();
    template <class Value>
    Value current(Answer<Value>& answer, const auto& ask);
    template <class Value>
    void learn(Answer<Value>& answer, quint64 question, Value value);
    enum class Keys { wanted, all };
    void renew(Keys keys);
    void askEverything(Keys keys);

    Answer<LanguageModel::Availability> m_model{LanguageModel::Availability::notEnabled};
    Answer<bool> m_keys[Provider::count]{};
    std::atomic<quint64> m_questions = 0;
    std::mutex m_mutex;
    QDeadlineTimer m_freshness;
    std::stop_source m_quitting;
};

} // namespace parvalo
