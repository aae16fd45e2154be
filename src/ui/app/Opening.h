#pragma once

#include <QStringList>

class QWidget;

/// What the application is started with: files from "Open with" or a shell, and draft links.
namespace parvalo::Opening {

/// A link as it stands, and a file as an absolute path, which means the same in another process.
QString item(const QString& argument);
/// Hands them to the home window and brings it forward. A link that can't be read gets an alert.
void open(const QStringList& items, QWidget* mainWindow);

} // namespace parvalo::Opening
