#pragma once

#include "ui/kit/Accessible.h"
#include "ui/kit/Controls.h"

#include <QPointer>

// A pop-up choice, as Qt's combo boxes are on this system: named by its choice and labelled by its own name, with one
// item for each choice, whose action chooses it as a click in the open list does.
namespace parvalo {

class AccessiblePicker : public KitInterface {
public:
    explicit AccessiblePicker(Picker* picker);
    ~AccessiblePicker() override;

    QString text(QAccessible::Text text) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    Picker* picker() const;

    mutable QList<QAccessible::Id> m_items;
    mutable QAccessible::Id m_caption = 0;
};

/// What the interfaces that stand for a part of a picker have in common: they are nothing but that part.
class PickerPart : public QAccessibleInterface {
public:
    explicit PickerPart(Picker* picker);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<Picker> m_picker;
};

/// One choice of the list.
class PickerItem : public PickerPart, public QAccessibleActionInterface {
public:
    PickerItem(Picker* picker, int index);

    bool isValid() const override;
    QString text(QAccessible::Text text) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    int m_index;
};

/// The picker's own name, which labels it.
class PickerCaption : public PickerPart {
public:
    using PickerPart::PickerPart;

    QString text(QAccessible::Text text) const override;
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }
};

} // namespace parvalo
