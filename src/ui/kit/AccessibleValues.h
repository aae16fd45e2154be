#pragma once

#include "ui/kit/Accessible.h"
#include "ui/kit/Controls.h"
#include "ui/kit/Pieces.h"

// The controls that hold a number: a screen reader reads it, its range and its step, and sets it as a person would.
namespace parvalo {

/// What both have in common: the value interface, and the value as text.
class AccessibleNumber : public KitInterface, public QAccessibleValueInterface {
public:
    using KitInterface::KitInterface;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text text) const override;
};

/// How much of a run is done, in per cent, which a screen reader reads as it changes. A spinner is one that is busy
/// until it is given a measure.
class AccessibleProgress : public AccessibleNumber {
public:
    explicit AccessibleProgress(QWidget* widget);

    QAccessible::State state() const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 0; }

private:
    /// Of a bar, or of a spinner that was given a measure.
    std::optional<int> percent() const;
};

class AccessibleSlider : public AccessibleNumber {
public:
    explicit AccessibleSlider(Slider* slider);

    QVariant currentValue() const override;
    /// As a drag to there: on the step and within the range, and heard by the owner when it changes.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    Slider* slider() const;
};

class AccessibleStepper : public AccessibleNumber {
public:
    explicit AccessibleStepper(Stepper* stepper);

    /// Without a name of its own, its title, which tells the value.
    QString text(QAccessible::Text text) const override;

    QVariant currentValue() const override;
    /// As presses of its buttons would: within the range, and heard by the owner when it changes.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    Stepper* stepper() const;
};

/// A control of the program's own that a range tells about.
class AccessibleRange : public AccessibleNumber {
public:
    AccessibleRange(QWidget* widget, Accessible::Range range);

    QString text(QAccessible::Text text) const override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    Accessible::Range m_range;
};

} // namespace parvalo
