#pragma once

#include <QString>

class QWidget;

/// Where the person's results are. A desktop may have no file manager to show them, and then the path is all they have
/// to find them by, so it is said and offered to copy.
namespace parvalo::Reveal {

/// Shows the item selected in the file manager.
void item(QWidget* owner, const QString& path);
/// Opens the folder itself.
void folder(QWidget* owner, const QString& path);

} // namespace parvalo::Reveal
