#pragma once

#include <QStringList>

#include <functional>

/// The file manager, the other applications and the Dock. None of these calls waits.
namespace parvalo::Workspace {

/// Shows the items selected in the file manager, or else opens the folder that holds the first. Calls `unshown` when
/// neither can be done, as on a desktop without a file manager.
void reveal(const QStringList& paths, std::function<void()> unshown = {});
/// Opens a file or a folder with the application that the person uses for it.
bool open(const QString& path);
/// What `open` hands a path to, by default the desktop's own way to open it. Tests put in one that can open nothing,
/// as on a desktop without a file manager, since changing the program search path would write the environment while
/// other threads read it.
void openWith(std::function<bool(const QString& path)> opener);

/// A Dock shows a bar and a number, not a text: how far the work is, from 0 to 1, and how many jobs wait.
void showDockProgress(double fraction, int waiting);
void hideDockProgress();

} // namespace parvalo::Workspace
