#pragma once

#include "ui/kit/Accessible.h"
#include "ui/kit/Controls.h"

// A segmented control is a group of radio buttons to a screen reader: the chosen one is checked, and has the group's
// focus while the group has the keyboard.
namespace parvalo {

class AccessibleSegmented : public KitInterface {
public:
    explicit AccessibleSegmented(Segmented* segmented);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

private:
    Segmented* segmented() const;
};

/// One of a group of radio buttons, checked while it is the chosen one.
class AccessibleOption : public KitInterface {
public:
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    /// Chooses it, as a click does.
    void doAction(const QString& name) override;

protected:
    /// It offers the action named, and takes a press as every button does.
    AccessibleOption(Button* option, QString offered);
    Button* option() const;
    virtual bool isChosen() const = 0;

private:
    QString m_offered;
};

class AccessibleSegment : public AccessibleOption {
public:
    explicit AccessibleSegment(Button* segment);
    /// The control that the button is one option of, if any.
    static Segmented* ownerOf(const Button* button);

    QAccessibleInterface* parent() const override;
    QAccessible::State state() const override;

private:
    bool isChosen() const override;
};

/// A chip of a row that shows one chosen, such as a category: an option, as a segmented control's are.
class AccessibleChip : public AccessibleOption {
public:
    explicit AccessibleChip(Button* chip);

private:
    bool isChosen() const override;
};

} // namespace parvalo
