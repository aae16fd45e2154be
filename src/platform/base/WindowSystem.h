#pragma once

#include <QProcessEnvironment>
#include <QString>

/// Which of the display servers that a desktop offers the window opens on.
namespace parvalo::WindowSystem {

/// Qt's platforms to try, first choice first: X11 wherever there is an X server, XWayland's too, since only there can
/// the launcher's hot key be taken and a colour be picked from the screen; otherwise Wayland. Empty when the person
/// has chosen with QT_QPA_PLATFORM, which Qt follows by itself, or when there is no display at all.
QString platformFor(const QProcessEnvironment& environment);

} // namespace parvalo::WindowSystem
