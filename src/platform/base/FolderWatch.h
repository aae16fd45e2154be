#pragma once

#include <QDeadlineTimer>
#include <QHash>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace parvalo {

/// Tells when items arrive in a folder, leave it or have been written. Needs an event loop.
class FolderWatch {
public:
    /// Null when the folder can't be watched.
    static std::unique_ptr<FolderWatch> open(const QString& folder, std::function<void()> onChange);
    ~FolderWatch();

    /// Whether a program has lately created or written to the file of that name and still holds it open.
    bool isBeingWritten(const QString& name) const;

private:
    FolderWatch(QString folder, int descriptor, std::function<void()> onChange);
    void readEvents();

    QString m_folder;
    std::function<void()> m_onChange;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QHash<QString, QDeadlineTimer> m_writers;
};

} // namespace parvalo
