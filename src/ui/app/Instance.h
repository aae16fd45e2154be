#pragma once

#include <QObject>

namespace parvalo {

/// Keeps the application to one process, which is found by its name on the session bus.
class Instance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "local.dorvale.Parvalo")

public:
    /// Gives the items to the running application and answers true, or else becomes that application.
    bool handOver(const QStringList& items);
    /// Whether a later start will find this process.
    bool isOnBus() const { return m_onBus; }
    /// Lets the next start go ahead while this process is still cleaning up.
    void resign();

public Q_SLOTS:
    /// Absolute paths and draft links. With none, it only brings the window forward.
    void Open(const QStringList& items) { Q_EMIT opened(items); }

Q_SIGNALS:
    void opened(const QStringList& items);

private:
    bool m_onBus = false;
};

} // namespace parvalo
