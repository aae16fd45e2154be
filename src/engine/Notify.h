#pragma once

#include <QDateTime>

/// Telling the person that work has ended. For the interface thread; nothing here waits or fails.
namespace parvalo::Notify {

/// Work has made `path`: shows it in the file manager when the settings ask for that. Every way a run can finish
/// comes through here, so that they all honour the setting alike.
void revealResults(const QString& path);
/// A run of `count` files has succeeded: reveals the folder as revealResults() does, then calls finished().
void completed(const QString& title, qsizetype count, const QString& folder, const QDateTime& started);
/// Posts a notification with a sound, but only after a long run and while the application is in the background.
void finished(const QString& title, const QString& body, const QString& folder, const QDateTime& started);
/// Posts a silent notification. A click on one that names a folder reveals it.
void post(const QString& title, const QString& body, const QString& folder = {});

} // namespace parvalo::Notify
