#pragma once

#include "platform/base/Json.h"

#include <QObject>

#include <functional>
#include <mutex>

class QFileSystemWatcher;

namespace parvalo {

/// The person's settings: one JSON file that the application, the command line and the assistant server share.
/// Safe on any thread. Code reads and writes it through the typed keys of Settings.h.
/// A file that can't be read, or that is far larger than settings ever grow, reads as empty. Only a process that can
/// say so sets it aside to write a new one; elsewhere, writes fail and leave it as it is. One that another program is
/// still writing is waited for until it has been still for a few seconds.
class UserDefaults : public QObject {
    Q_OBJECT

public:
    explicit UserDefaults(QString path);
    /// parvalo/settings.json in the person's configuration folder.
    static UserDefaults& standard();

    const QString& path() const { return m_path; }
    /// What is stored now, also by another process. null when the key is unset.
    Json value(const QString& key);
    /// Stores what `change` makes of the current value, while no other thread or process can write. null unsets the
    /// key. `change` may read other settings, but not write them. When it throws, or the file can't be written (a
    /// Problem), nothing changes.
    void update(const QString& key, const std::function<Json(const Json&)>& change);
    /// From now on, a write over a file that can't be read first sets that file aside, and `told` hears where it was
    /// kept, on the thread that wrote. Until then such a write fails with a Problem, so that no process that can't say
    /// so moves a person's settings away.
    void setAsideUnreadable(std::function<void(const QString& keptAs)> told);
    /// From now on, changes by other processes are announced as they happen. Needs an event loop.
    void watchOtherProcesses();

Q_SIGNALS:
    /// Emitted on the thread that made or noticed the change.
    void changed(const QString& key);

private:
    void reload();
    /// Announces what differs from the values last announced, and `written` in any case: when the file changed
    /// unnoticed, by another process or by its removal, what was announced before says nothing about what anyone
    /// has read since.
    void announceChanges(const QString& written = {});

    const QString m_path;
    std::recursive_mutex m_mutex;
    Json m_values;
    Json m_announced;
    QByteArray m_version;
    bool m_unreadable = false;
    std::function<void(const QString&)> m_tellSetAside;
    QFileSystemWatcher* m_watcher = nullptr;
};

} // namespace parvalo
