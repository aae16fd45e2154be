#pragma once

#include <QColor>

#include <functional>

class QObject;

namespace parvalo::ScreenColour {

/// Freezes the screen under a magnifier until the person picks a pixel, by a click or Return; the arrow keys move the
/// pointer. Nothing is called after Escape or a right click, or once the context has gone.
void pick(QObject* context, std::function<void(const QColor&)> picked);
/// Meanwhile the magnifier has the keyboard, so a panel that hides when it loses the focus should stay.
bool isPicking();

/// "#3988ED"
QString hex(const QColor& colour);

} // namespace parvalo::ScreenColour
