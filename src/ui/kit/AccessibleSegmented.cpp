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
    return segmented()->hasFocus() ? child(segmented()->current()) : nullptr;
}

AccessibleSegment::AccessibleSegment(Button* segment)
    : KitInterface(segment, QAccessible::RadioButton)
{
}

Segmented* AccessibleSegment::ownerOf(const Button* button)
{
    for (QWidget* above = button->parentWidget(); above; above = above->parentWidget()) {
        if (auto* segmented = dynamic_cast<Segmented*>(above))
            return segmented->m_segments.contains(button) ? segmented : nullptr;
    }
    return nullptr;
}

Button* AccessibleSegment::segment() const
{
    return static_cast<Button*>(widget());
}

bool AccessibleSegment::isChosen() const
{
    const Segmented* owner = ownerOf(segment());
    return owner && owner->m_segments.indexOf(segment()) == owner->current();
}

QAccessibleInterface* AccessibleSegment::parent() const
{
    if (Segmented* owner = ownerOf(segment()))
        return QAccessible::queryAccessibleInterface(owner);
    return KitInterface::parent();
}

QAccessible::State AccessibleSegment::state() const
{
    QAccessible::State state = KitInterface::state();
    const Segmented* owner = ownerOf(segment());
    state.checkable = true;
    state.checked = isChosen();
    // The group takes the keyboard for its options.
    state.focusable = owner && owner->focusPolicy() != Qt::NoFocus;
    state.focused = state.checked && owner && owner->hasFocus();
    return state;
}

QStringList AccessibleSegment::actionNames() const
{
    QStringList names = KitInterface::actionNames();
    if (segment()->isEnabled())
        names.prepend(toggleAction());
    return names;
}

void AccessibleSegment::doAction(const QString& name)
{
    if ((name == toggleAction() || name == pressAction()) && segment()->isEnabled())
        segment()->click();
    else
        KitInterface::doAction(name);
}

AccessibleChip::AccessibleChip(Button* chip)
    : KitInterface(chip, QAccessible::RadioButton)
{
}

QAccessible::State AccessibleChip::state() const
{
    QAccessible::State state = KitInterface::state();
    state.checkable = true;
    state.checked = static_cast<Button*>(widget())->isChosen().value_or(false);
    return state;
}

QStringList AccessibleChip::actionNames() const
{
    QStringList names = KitInterface::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void AccessibleChip::doAction(const QString& name)
{
    if (name == pressAction() && widget()->isEnabled())
        static_cast<Button*>(widget())->click();
    else
        KitInterface::doAction(name);
}

} // namespace parvalo
