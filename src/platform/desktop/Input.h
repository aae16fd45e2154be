#pragma once

class QWindow;

/// The mouse and the keyboard while another program has them. This takes X11; elsewhere it knows and does nothing.
namespace parvalo::Input {

bool isMouseDown();
/// Asks for the keyboard on the person's behalf. A window manager refuses Qt's own request when the application has
/// had no key or click of late, and neither a tray's message nor a drop counts as one.
void claimKeyboard(QWindow* window);

} // namespace parvalo::Input
