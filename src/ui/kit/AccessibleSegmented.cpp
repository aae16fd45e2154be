/*
 * Presents a segmented control as a group of radio buttons, and chips as radio buttons on their
 * own. AccessibleOption holds what both share, the checked state and an action that clicks the
 * button, and asks isChosen() of its subclass. The group and its segments must agree on who
 * belongs to whom: child() lists the segments, and parent() leads back through ownerOf().
 */
#include "ui/kit/AccessibleSegmented.h"

namespace parvalo {

AccessibleSegmented::AccessibleSegmented(Segmented* segmented)
    : KitInterface(segmented, QAccessible::Grouping)
{
}

Segmented* AccessibleSegmented::segmented() const
{
    return static_cast<Segmented*>(widget());
}

// The options are its children, without the row that lays them out between.
int AccessibleSegmented::childCount() const
{
    return int(segmented()->m_segments.size());
}

QAccessibleInterface* AccessibleSegmented::child(int index) const
{
    // value() gives null for an index outside the list, so no separate range check is needed.
    Button* segment = segmented()->m_segments.value(index);
    return segment ? QAccessible::queryAccessibleInterface(segment) : nullptr;
}

int AccessibleSegmented::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return int(segmented()->m_segments.indexOf(dynamic_cast<Button*>(child->object())));
}

QAccessibleInterface* AccessibleSegmented::focusChild() const
{
    // The focus sits on the group's widget, so the current option is named in its place.
    return segmented()->hasFocus() ? child(segmented()->current()) : nullptr;
}

// offered is the action listed first: toggle for a segment, press for a chip.
AccessibleOption::AccessibleOption(Button* option, QString offered)
    : KitInterface(option, QAccessible::RadioButton)
    , m_offered(std::move(offered))
{
}

Button* AccessibleOption::option() const
{
    return static_cast<Button*>(widget());
}

QAccessible::State AccessibleOption::state() const
{
    QAccessible::State state = KitInterface::state();
    state.checkable = true;
    state.checked = isChosen();
    return state;
}

QStringList AccessibleOption::actionNames() const
{
    QStringList names = KitInterface::actionNames();
    if (option()->isEnabled())
        names.prepend(m_offered);
    return names;
}

void AccessibleOption::doAction(const QString& name)
{
    // Press is accepted even where toggle is the one offered. On a disabled button both go to the
    // base class instead of clicking.
    if ((name == m_offered || name == pressAction()) && option()->isEnabled())
        option()->click();
    else
        KitInterface::doAction(name);
}

AccessibleSegment::AccessibleSegment(Button* segment)
    : AccessibleOption(segment, toggleAction())
{
}

// Stops at the nearest segmented control above. A button inside it that isn't one of its segments
// has no owner, even if another such control lies further up.
Segmented* AccessibleSegment::ownerOf(const Button* button)
{
    for (QWidget* above = button->parentWidget(); above; above = above->parentWidget()) {
        if (auto* segmented = dynamic_cast<Segmented*>(above))
            return segmented->m_segments.contains(button) ? segmented : nullptr;
    }
    return nullptr;
}

bool AccessibleSegment::isChosen() const
{
    const Segmented* owner = ownerOf(option());
    // The owner is checked first, as a button without one has no index to compare.
    return owner && owner->m_segments.indexOf(option()) == owner->current();
}

QAccessibleInterface* AccessibleSegment::parent() const
{
    // Skips the widgets between, so that going up from a segment reaches the group that lists it
    // as a child.
    if (Segmented* owner = ownerOf(option()))
        return QAccessible::queryAccessibleInterface(owner);
    return KitInterface::parent();
}

QAccessible::State AccessibleSegment::state() const
{
    QAccessible::State state = AccessibleOption::state();
    const Segmented* owner = ownerOf(option());
    // The group takes the keyboard for its options.
    state.focusable = owner && owner->focusPolicy() != Qt::NoFocus;
    // Of all the segments, just the chosen one reports the focus, in step with focusChild() of the
    // group.
    state.focused = state.checked && owner && owner->hasFocus();
    return state;
}

AccessibleChip::AccessibleChip(Button* chip)
    : AccessibleOption(chip, pressAction())
{
}

bool AccessibleChip::isChosen() const
{
    // The factory makes a chip when isChosen() holds a value; should it later hold none, the chip
    // reads as unchecked.
    return option()->isChosen().value_or(false);
}

} // namespace parvalo
