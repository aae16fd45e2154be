/*
 * Shows content over a window, or as a window of its own, and closes it once. openAt() hands the
 * sheet to a Backdrop if there is a widget to lie over, and m_backdrop later decides how dismiss()
 * takes it away. Escape and an accepted close event also end in dismiss(), which closes the sheets
 * above first and runs the onDismiss() actions last. Popover passes its anchor along and answers
 * Return itself.
 */
#include "ui/kit/Sheet.h"

#include "ui/kit/Backdrop.h"
#include "ui/kit/Button.h"
#include "ui/kit/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>

namespace parvalo {

Sheet::Sheet(int width, int height)
    : m_size(width, height)
{
}

QSize Sheet::sizeHint() const
{
    if (m_size.height() > 0 || !layout())
        return m_size;
    return {m_size.width(),
            hasHeightForWidth() ? layout()->totalHeightForWidth(m_size.width()) : layout()->totalSizeHint().height()};
}

void Sheet::open(QWidget* over)
{
    openAt(over, nullptr);
}

void Sheet::openAt(QWidget* over, QWidget* anchor)
{
    m_opened = true;
    if (!over) {
        setWindowFlag(Qt::Dialog);
        resize(sizeHint());
        show();
        activateWindow();
        return;
    }
    m_backdrop = new Backdrop(over->window(), this, anchor);
}

void Sheet::dismiss()
{
    // The flag is set before anything else happens, so a call that comes back here from a close
    // event or an action returns at once.
    if (std::exchange(m_dismissed, true))
        return;
    if (auto* backdrop = static_cast<Backdrop*>(m_backdrop.data())) {
        const QList<Backdrop*> stack = Backdrop::over(window());
        // From the top of the stack down to the sheet just above this one.
        for (qsizetype index = stack.size() - 1; index > stack.indexOf(backdrop); --index)
            stack[index]->sheet()->dismiss();
        backdrop->withdraw();
    } else {
        hide();
        if (m_opened)
            deleteLater();
    }
    // The list is emptied first, so an action that changes m_onDismiss can't upset the loop.
    for (const auto& [context, action] : std::exchange(m_onDismiss, {})) {
        if (context)
            action();
    }
}

void Sheet::onDismiss(QObject* context, Action action)
{
    m_onDismiss.append({context, std::move(action)});
}

Sheet* Sheet::topmost(const QWidget* widget)
{
    const QList<Backdrop*> stack = Backdrop::over(widget->window());
    return stack.isEmpty() ? nullptr : stack.last()->sheet();
}

void Sheet::keyPressEvent(QKeyEvent* event)
{
    // Escape in an open list or menu closes that alone, whatever passes the key on to here.
    if (event->key() == Qt::Key_Escape && m_dismissible && !QApplication::activePopupWidget())
        dismiss();
}

void Sheet::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_dismissible);
    if (m_dismissible)
        dismiss();
}

Popover* Popover::show(QWidget* anchor, int width, const Stack& content)
{
    auto* popover = new Popover(width);
    content.attachTo(popover);
    popover->open(anchor);
    return popover;
}

bool Popover::event(QEvent* event)
{
    // The window under it stays enabled, so its default and cancel buttons would take these keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape || Keys::isReturn(key)) {
            // An accepted override arrives as an ordinary key press, which keyPressEvent() then
            // handles.
            event->accept();
            return true;
        }
    }
    return Sheet::event(event);
}

void Popover::keyPressEvent(QKeyEvent* event)
{
    if (!Keys::isReturn(event))
        return Sheet::keyPressEvent(event);
    // The first visible default button is clicked; without one, Return does nothing.
    for (QAbstractButton* each : findChildren<QAbstractButton*>()) {
        auto* button = dynamic_cast<Button*>(each);
        if (button && button->isVisible() && button->role() == Button::Role::defaultAction)
            return button->click();
    }
}

} // namespace parvalo
