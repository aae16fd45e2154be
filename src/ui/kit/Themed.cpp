#include "ui/kit/Themed.h"

#include "ui/kit/Accessible.h"
#include "ui/kit/Theme.h"

#include <QEvent>
#include <QPainter>

namespace parvalo {
namespace {

/// The controls that Tab stops at, and the focused widget even if it is none of them.
void collectStops(const QWidget* parent, const QWidget* focused, QList<QWidget*>& stops)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow() || !widget->isVisible() || !widget->isEnabled())
            continue;
        if (widget == focused || ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()))
            stops.append(widget);
        collectStops(widget, focused, stops);
    }
}

} // namespace

Themed::Themed(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Theme::install();
    // A click on the background takes the focus out of a field, and no control starts with a ring around it.
    setFocusPolicy(Qt::ClickFocus);
    setFocus();
    fillsItsBackground();
    Accessible::serve(this); // A frame or a dialog to a screen reader, not a filler.
}

void Themed::fillsItsBackground()
{
    // A window paints all of itself, so Qt needn't clear it first: filling a window twice was a tenth of a keystroke.
    setAttribute(Qt::WA_OpaquePaintEvent, isWindow());
}

bool Themed::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        fillsItsBackground();
    // Painted before its layouts have settled, a window would be painted again at every level that they climb.
    if (event->type() == QEvent::UpdateRequest)
        Ui::settle();
    return QWidget::event(event);
}

void Themed::paintEvent(QPaintEvent*)
{
    if (isWindow())
        QPainter(this).fillRect(rect(), Ink(Ink::canvas).color());
}

bool Themed::focusNextPrevChild(bool next)
{
    QWidget* focused = window()->focusWidget();
    QList<QWidget*> stops;
    collectStops(this, focused, stops);
    if (stops.isEmpty())
        return true;
    const qsizetype current = stops.indexOf(focused);
    const qsizetype index = next ? current + 1 : std::max<qsizetype>(current, 0) - 1 + stops.size();
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    stops[index % stops.size()]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace parvalo
