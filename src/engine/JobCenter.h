#pragma once

#include "engine/Engine.h"

#include <QDateTime>
#include <QObject>

#include <deque>

namespace parvalo {

class Task;

/// The queue of the tool screens' runs: one at a time, in the order added. For the interface thread only.
class JobCenter : public QObject {
    Q_OBJECT

public:
    struct Entry {
        enum class State { failed, waiting, running, finished, cancelled };

        bool isActive() const { return state == State::waiting || state == State::running; }
        bool operator==(const Entry&) const = default;

        QUuid id;
        QString title;
        QString icon;
        qsizetype count = 0;
        State state = State::waiting;
        QString progress; ///< The status line. Of a failed job, the reason.
        qsizetype done = 0;
        QStringList folders;
        QDateTime started; ///< When it was added.
    };

    /// What goes into the history when the job succeeds.
    struct Record {
        QString title;
        Job job;
        QStringList inputs;
    };

    /// Runs on another thread, reports how many items are done, and returns the results folders it made.
    using Work = std::function<QStringList(const Engine::Progress&)>;

    JobCenter();
    ~JobCenter() override;
    static JobCenter& shared();

    QUuid add(const QString& title, const QString& icon, qsizetype count, std::optional<Record> record, Work work);
    void cancel(const QUuid& id);
    void clearFinished();
    /// Before quitting: cancels every job and waits until the running one has cleaned up.
    void shutDown();

    /// Newest first.
    const QList<Entry>& entries() const { return m_entries; }
    QList<Entry> active() const;
    std::optional<Entry> entry(const std::optional<QUuid>& id) const;
    /// "3/10 +2" while a job runs, otherwise empty.
    QString badge() const;

Q_SIGNALS:
    void changed();

private:
    struct Queued {
        QUuid id;
        std::optional<Record> record;
        Work work;
    };
    struct Outcome {
        Entry::State state;
        QString text;
        QStringList folders;
    };

    Entry* find(const QUuid& id);
    void startNext();
    Outcome perform(const Queued& job);
    void report(const QUuid& id, qsizetype done, const QString& label);
    void end(const QUuid& id, const Outcome& outcome);
    void announce();

    QList<Entry> m_entries;
    std::deque<Queued> m_waiting;
    std::unique_ptr<Task> m_running;
};

} // namespace parvalo
