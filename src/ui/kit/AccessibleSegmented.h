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

class AccessibleSegment : public KitInterface {
public:
    explicit AccessibleSegment(Button* segment);
    /// The control that the button is one option of, if any.
    static Segmented* ownerOf(const Button* button);

    QAccessibleInterface* parent() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    /// Chooses it, as a click does.
    void doAction(const QString& name) override;

private:
    Button* segment() const;
    bool isChosen() const;
};

/// A chip of a row that shows one chosen, such as a category: one of a group of radio buttons, as a segmented control's
/// options are, checked while it is the chosen one.
class AccessibleChip : public KitInterface {
public:
    explicit AccessibleChip(Button* chip);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    /// Chooses it, as a click does.
    void doAction(const QString& name) override;
};

} // namespace parvalo
