/*
 * Plays a drag as a press, moves and a release sent straight to one widget, then lets the layout
 * settle.
 */
#include "support/widgets/Dragging.h"

#include "support/widgets/Widgets.h"

#include <QApplication>
#include <QMouseEvent>

namespace parvalo {

void drag(QWidget* widget, const QList<QPoint>& path)
{
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0)); // The widget may move with the mouse.
    const auto send = [&](QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
        // A widget that has followed the mouse 5 to the right gets the point (20, 0) as (15, 0).
        QMouseEvent event(type, widget->mapFromGlobal(origin + point), origin + point, button, held, {});
        QApplication::sendEvent(widget, &event);
    };
    // Qt moves the focus only for clicks from the platform, so it is done here.
    if (widget->focusPolicy() & Qt::ClickFocus)
        widget->setFocus();
    send(QEvent::MouseButtonPress, path.first(), Qt::LeftButton, Qt::LeftButton);
    for (const QPoint point : path.mid(1))
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
    settle();
}

} // namespace parvalo
