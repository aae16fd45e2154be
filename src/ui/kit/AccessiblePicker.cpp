/*
 * Presents a picker as a combo box whose children are its choices. The choices and the caption
 * have no widgets of their own, so AccessiblePicker creates interfaces for them on demand,
 * registers them with Qt and keeps their ids until it is destroyed. Each part holds a guarded
 * pointer to the picker and checks it, because a screen reader may still ask a part after the
 * picker has gone or its list has shrunk.
 */
#include "ui/kit/AccessiblePicker.h"

#include "ui/kit/Keys.h"

#include <QAbstractItemView>

namespace parvalo {

AccessiblePicker::AccessiblePicker(Picker* picker)
    : KitInterface(picker, QAccessible::ComboBox)
{
}

AccessiblePicker::~AccessiblePicker()
{
    // The parts have no QObject whose end would make Qt drop them, so they must be deleted here by
    // id.
    for (const QAccessible::Id item : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(item);
    if (m_caption)
        QAccessible::deleteAccessibleInterface(m_caption);
}

Picker* AccessiblePicker::picker() const
{
    return static_cast<Picker*>(widget());
}

// With nothing chosen, the name falls back to the base class's, while the value is then an empty
// text.
QString AccessiblePicker::text(QAccessible::Text text) const
{
    // Here a combo box is named by what it shows, and its label is a relation: screen readers expect it so.
    if (text == QAccessible::Value || (text == QAccessible::Name && !picker()->currentText().isEmpty()))
        return Keys::spoken(picker()->currentText());
    return KitInterface::text(text);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessiblePicker::relations(QAccessible::Relation match) const
{
    auto related = KitInterface::relations(match);
    // match is a set of flags, so other relations may be wanted along with the label. Without an
    // accessible name there is nothing to label the picker with.
    if (!(match & QAccessible::Label) || picker()->accessibleName().isEmpty())
        return related;
    // An id of 0 means that no caption has been made yet.
    if (!m_caption)
        m_caption = QAccessible::registerAccessibleInterface(new PickerCaption(picker()));
    related.append({QAccessible::accessibleInterface(m_caption), QAccessible::Label});
    return related;
}

int AccessiblePicker::childCount() const
{
    return picker()->count();
}

QAccessibleInterface* AccessiblePicker::child(int index) const
{
    if (index < 0 || index >= picker()->count())
        return nullptr;
    // Made once for each place, since a screen reader holds on to what it was given.
    while (m_items.size() <= index)
        m_items.append(QAccessible::registerAccessibleInterface(new PickerItem(picker(), int(m_items.size()))));
    return QAccessible::accessibleInterface(m_items[index]);
}

int AccessiblePicker::indexOfChild(const QAccessibleInterface* child) const
{
    // Looks only through items already handed out and creates none, so an item past the current
    // count gives -1.
    for (qsizetype index = 0; index < m_items.size() && index < picker()->count(); ++index) {
        if (QAccessible::accessibleInterface(m_items[index]) == child)
            return int(index);
    }
    return -1;
}

QStringList AccessiblePicker::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + KitInterface::actionNames();
}

void AccessiblePicker::doAction(const QString& name)
{
    if (name != showMenuAction() && name != pressAction())
        return KitInterface::doAction(name);
    // Both actions toggle the list, so pressing again closes it.
    if (picker()->view()->isVisible())
        picker()->hidePopup();
    else
        picker()->showPopup();
}

PickerPart::PickerPart(Picker* picker)
    : m_picker(picker)
{
}

bool PickerPart::isValid() const
{
    return m_picker;
}

QWindow* PickerPart::window() const
{
    // The window handle may itself be null while the window hasn't been created natively.
    return m_picker ? m_picker->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PickerPart::parent() const
{
    return m_picker ? QAccessible::queryAccessibleInterface(m_picker.data()) : nullptr;
}

PickerItem::PickerItem(Picker* picker, int index)
    : PickerPart(picker)
    , m_index(index)
{
}

// Rests on the current count, so an item can turn invalid and valid again as choices come and go.
bool PickerItem::isValid() const
{
    return m_picker && m_index < m_picker->count();
}

QString PickerItem::text(QAccessible::Text text) const
{
    return isValid() && text == QAccessible::Name ? Keys::spoken(m_picker->itemText(m_index)) : QString();
}

QRect PickerItem::rect() const
{
    // Only the chosen one shows while the list is closed, where the picker is.
    const bool chosen = isValid() && m_picker->currentIndex() == m_index;
    return chosen ? QAccessible::queryAccessibleInterface(m_picker.data())->rect() : QRect();
}

QAccessible::State PickerItem::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    // These are read from the picker at each query; an invalid item has returned a blank state
    // before this.
    state.selectable = true;
    state.selected = m_picker->currentIndex() == m_index;
    state.disabled = !m_picker->isEnabled();
    return state;
}

void* PickerItem::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed because the action interface is a second base at another address, and a
    // plain this would lose that offset on its way through void*.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList PickerItem::actionNames() const
{
    return isValid() && m_picker->isEnabled() ? QStringList{pressAction()} : QStringList();
}

void PickerItem::doAction(const QString& name)
{
    // Checked again here, since the picker may have changed after the reader fetched the action
    // names.
    if (name == pressAction() && isValid() && m_picker->isEnabled())
        m_picker->choose(m_index);
}

QString PickerCaption::text(QAccessible::Text text) const
{
    return m_picker && text == QAccessible::Name ? m_picker->accessibleName() : QString();
}

} // namespace parvalo
