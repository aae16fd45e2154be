#pragma once

#include "entry/WatchRule.h"
#include "platform/base/FileLock.h"

#include <QTimer>

#include <map>

namespace parvalo {

class FolderWatch;
class Task;

/// Runs the files that arrive in the watched folders. For the interface thread only.
class Watcher : public QObject {
    Q_OBJECT

public:
    struct Timing {
        std::chrono::milliseconds debounce{2500}; ///< From the last event to the scan.
        std::chrono::milliseconds settle{2000};   ///< How long a file must have been left alone.
        std::chrono::milliseconds rescan{30'000};
    };

    /// Reads the rules. It doesn't watch until start().
    explicit Watcher(Timing timing);
    ~Watcher() override;
    static Watcher& shared();

    void start();
    /// Before quitting: stops watching, cancels the runs and waits until they have cleaned up.
    void shutDown();

    // Each stores the rules and starts afresh. A failure to store them goes into the log.
    void add(const QString& folder, const QString& workflow, bool includeExisting);
    /// Replaces the rule that has this one's id.
    void save(const WatchRule& rule);
    void remove(const WatchRule& rule);

    const QList<WatchRule>& rules() const { return m_rules; }
    /// Newest first.
    const QStringList& log() const { return m_log; }
    bool isBusy(const QUuid& rule) const { return m_runs.contains(rule); }
    /// The keys of the files that the rule has taken.
    static QSet<QString> seen(const WatchRule& rule);

Q_SIGNALS:
    void changed();

private:
    void store(const std::function<void()>& change);
    /// Takes up the rules as another process, or another session's settings page, stored them.
    void followStoredRules();
    /// One process at a time runs the watched folders of a home. Answers whether this one does.
    bool takeOwnership();
    /// Lets the next scan take the files of runs that a killed process left unfinished.
    void takeBackKilledRuns();
    /// Removes what runs into the results folders left behind when they were killed, in the background.
    void removeAbandonedRuns();
    void note(const QString& text);
    void soon(const QUuid& id);
    void scan(const QUuid& id);
    void run(const WatchRule& rule, const Recipe& recipe, const QStringList& files);

    const Timing m_timing;
    QList<WatchRule> m_rules;
    QStringList m_log;
    std::map<QUuid, std::unique_ptr<FolderWatch>> m_sources;
    std::map<QUuid, QTimer> m_pendingScans;
    std::map<QUuid, std::unique_ptr<Task>> m_runs;
    std::unique_ptr<Task> m_cleaning;
    QTimer m_rescan;
    std::optional<FileLock> m_owner;
    bool m_waitingForOwner = false;
};

} // namespace parvalo
