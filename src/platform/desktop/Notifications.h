#pragma once

#include <QHash>
#include <QObject>

namespace parvalo {

/// The desktop's notifications. Without a session bus or a notification service nothing is shown.
class Notifications : public QObject {
    Q_OBJECT

public:
    struct Content {
        QString sender;
        QString title;
        QString body;
        QString folder; ///< What a click is about; empty for nothing.
        bool sound = false;
    };

    static Notifications& shared();
    /// Returns at once.
    void post(const Content& content);

Q_SIGNALS:
    /// A notification that names a folder was clicked.
    void clicked(const QString& folder);

private Q_SLOTS:
    void onAction(uint id);
    void onClosed(uint id);

private:
    Notifications();
    void send(const Content& content, bool readsMarkup);

    QHash<uint, QString> m_folders;
};

} // namespace parvalo
