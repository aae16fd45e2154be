/*
 * Moves the keyboard between widgets as work starts, ends or disables a control. firstStop() walks
 * the window's Tab order and startAtFirstStop() uses its answer, while offerTo() goes through
 * moveTo() once it knows that nobody is typing. ArrowGroup filters the key presses of its members,
 * keeps one of them in the Tab order and hands Left and Right to step().
 */
#include "ui/kit/Focus.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace parvalo::Focus {
namespace {

/// Also inside a window that isn't shown yet, such as a sheet as it is built.
bool takesTab(const QWidget* widget, const QWidget* within)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisibleTo(within)
           && widget->isEnabledTo(within);
}

bool isTyping(const QWidget* widget)
{
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    const auto* text = qobject_cast<const QTextEdit*>(widget);
    const auto* plain = qobject_cast<const QPlainTextEdit*>(widget);
    // A field that is read-only doesn't count as typing, but a spin box counts either way.
    return (line && !line->isReadOnly()) || (text && !text->isReadOnly()) || (plain && !plain->isReadOnly())
           || qobject_cast<const QAbstractSpinBox*>(widget);
}

} // namespace

QWidget* firstStop(const QWidget* within)
{
    // The chain of the Tab key runs through the whole window; its order inside is the order of the layout.
    for (QWidget* next = within->nextInFocusChain(); next != within; next = next->nextInFocusChain()) {
        // The chain is a ring, so the walk ends when it comes back to its start.
        if (within->isAncestorOf(next) && takesTab(next, within))
            return next;
    }
    return nullptr;
}

void moveTo(QWidget* widget)
{
    if (widget && widget->isVisible() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

void startAtFirstStop(QWidget* sheet)
{
    // Not moveTo(), which asks isVisible() and would refuse a sheet that isn't shown yet.
    if (QWidget* first = firstStop(sheet))
        first->setFocus(Qt::OtherFocusReason);
}

void offerTo(QWidget* widget)
{
    // The window's own focus widget, which it remembers while another window is active.
    const QWidget* current = widget ? widget->window()->focusWidget() : nullptr;
    if (!current || !current->isVisible() || !current->isEnabled() || !isTyping(current))
        moveTo(widget);
}

void allow(QWidget* widget, bool allowed, QWidget* other)
{
    // Before disabling, since Qt moves the focus off a widget as it is disabled.
    if (!allowed && widget->hasFocus() && other && other->isEnabled())
        other->setFocus(Qt::OtherFocusReason);
    widget->setEnabled(allowed);
}

ArrowGroup::ArrowGroup(QObject* owner)
    : QObject(owner)
{
}

ArrowGroup* ArrowGroup::add(QWidget* member)
{
    // A member deleted later stays in the list as a null pointer, which setStop() and step() skip.
    m_members.append(member);
    member->installEventFilter(this);
    // The first member is the stop until setStop() names another.
    member->setFocusPolicy(m_members.size() == 1 ? Qt::TabFocus : Qt::NoFocus);
    return this;
}

ArrowGroup* ArrowGroup::setStop(QWidget* member)
{
    for (const QPointer<QWidget>& each : std::as_const(m_members)) {
        if (each)
            each->setFocusPolicy(each == member ? Qt::TabFocus : Qt::NoFocus);
    }
    return this;
}

bool ArrowGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The arrows of the keypad carry KeypadModifier, so that one is let through.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int direction = key->key() == Qt::Key_Right ? 1 : key->key() == Qt::Key_Left ? -1 : 0;
    if (direction == 0)
        return false;
    step(static_cast<QWidget*>(watched), direction);
    return true;
}

void ArrowGroup::step(QWidget* from, int direction)
{
    const qsizetype count = m_members.size();
    const qsizetype start = m_members.indexOf(from);
    for (qsizetype offset = 1; offset < count; ++offset) {
        // Adding count keeps the index from going negative: from 0 to the left among 4, (-1 % 4 +
        // 4) % 4 is 3.
        QWidget* next = m_members[((start + direction * offset) % count + count) % count];
        if (next && next->isVisible() && next->isEnabled()) {
            // As the Tab key does, so that a focus ring shows and a field would select its text.
            next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace parvalo::Focus
