/*
 * Tells assistive technology the number that a control holds, its range and its step, and carries
 * a new number back to the control. Each adapter asks its widget, or the range it was given, when
 * it is itself asked. The value as text is made from the virtual currentValue(), unless a range
 * has words of its own to put there. A new number goes through the control's own way of moving,
 * while progress can only be read.
 */
#include "ui/kit/AccessibleValues.h"

#include "ui/kit/Label.h"

#include <algorithm>

namespace parvalo {

void* AccessibleNumber::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a void pointer, so it must already point at the value interface's part of
    // the object, which needn't be where the object begins.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return KitInterface::interface_cast(type);
}

QString AccessibleNumber::text(QAccessible::Text text) const
{
    // No value, as for a spinner without a measure, becomes an empty text, not a zero.
    if (text == QAccessible::Value)
        return currentValue().toString();
    return KitInterface::text(text);
}

AccessibleProgress::AccessibleProgress(QWidget* widget)
    : AccessibleNumber(widget, QAccessible::ProgressBar)
{
}

std::optional<int> AccessibleProgress::percent() const
{
    // Rounds to the nearest whole per cent: a fraction of 0.426 reads as 43. A spinner answers for
    // itself, and may have none.
    if (const auto* bar = dynamic_cast<const ProgressBar*>(widget()))
        return qRound(bar->fraction() * 100);
    if (const auto* spinner = dynamic_cast<const Spinner*>(widget()))
        return spinner->percent();
    return std::nullopt;
}

QAccessible::State AccessibleProgress::state() const
{
    QAccessible::State state = AccessibleNumber::state();
    // Follows the same measure as the value, so that it is never busy with a number to read: the
    // value and both its limits are empty meanwhile.
    state.busy = !percent();
    return state;
}

QVariant AccessibleProgress::currentValue() const
{
    const auto done = percent();
    return done ? QVariant(*done) : QVariant();
}

QVariant AccessibleProgress::maximumValue() const
{
    return percent() ? QVariant(100) : QVariant();
}

QVariant AccessibleProgress::minimumValue() const
{
    return percent() ? QVariant(0) : QVariant();
}

AccessibleSlider::AccessibleSlider(Slider* slider)
    : AccessibleNumber(slider, QAccessible::Slider)
{
}

Slider* AccessibleSlider::slider() const
{
    return static_cast<Slider*>(widget());
}

QVariant AccessibleSlider::currentValue() const
{
    return slider()->value();
}

void AccessibleSlider::setCurrentValue(const QVariant& value)
{
    // On the steps of its keys, so that what a screen reader sets is what the owner, who may round, holds.
    if (value.canConvert<double>())
        slider()->moveTo(slider()->onGrain(value.toDouble()));
}

QVariant AccessibleSlider::maximumValue() const
{
    return slider()->m_highest;
}

QVariant AccessibleSlider::minimumValue() const
{
    return slider()->m_lowest;
}

QVariant AccessibleSlider::minimumStepSize() const
{
    return slider()->stride();
}

AccessibleStepper::AccessibleStepper(Stepper* stepper)
    : AccessibleNumber(stepper, QAccessible::SpinBox)
{
}

Stepper* AccessibleStepper::stepper() const
{
    return static_cast<Stepper*>(widget());
}

QString AccessibleStepper::text(QAccessible::Text text) const
{
    const QString said = AccessibleNumber::text(text);
    // The title stands in only for an empty name; any other text that is empty stays so.
    return text == QAccessible::Name && said.isEmpty() ? stepper()->m_title->text() : said;
}

QVariant AccessibleStepper::currentValue() const
{
    return stepper()->value();
}

void AccessibleStepper::setCurrentValue(const QVariant& value)
{
    // Moves by the difference, since moveBy() takes a distance: at 7, a request for 10 moves by 3.
    // A type that can't convert to an integer is ignored.
    if (value.canConvert<qint64>())
        stepper()->moveBy(value.toLongLong() - stepper()->value());
}

QVariant AccessibleStepper::maximumValue() const
{
    return stepper()->m_highest;
}

QVariant AccessibleStepper::minimumValue() const
{
    return stepper()->m_lowest;
}

QVariant AccessibleStepper::minimumStepSize() const
{
    return stepper()->m_step;
}

QStringList AccessibleStepper::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + AccessibleNumber::actionNames();
}

void AccessibleStepper::doAction(const QString& name)
{
    if (name == increaseAction())
        stepper()->moveBy(stepper()->m_step);
    else if (name == decreaseAction())
        stepper()->moveBy(-stepper()->m_step);
    else
        AccessibleNumber::doAction(name);
}

AccessibleRange::AccessibleRange(QWidget* widget, Accessible::Range range)
    : AccessibleNumber(widget, QAccessible::Slider)
    , m_range(std::move(range))
{
}

QString AccessibleRange::text(QAccessible::Text text) const
{
    if (text == QAccessible::Value && m_range.text)
        return m_range.text();
    return AccessibleNumber::text(text);
}

QVariant AccessibleRange::currentValue() const
{
    return m_range.value();
}

void AccessibleRange::setCurrentValue(const QVariant& value)
{
    // std::clamp needs a lowest that is no higher than the highest, so the range must keep them in
    // that order.
    if (value.canConvert<double>())
        m_range.moveTo(std::clamp(value.toDouble(), m_range.lowest(), m_range.highest()));
}

QVariant AccessibleRange::maximumValue() const
{
    return m_range.highest();
}

QVariant AccessibleRange::minimumValue() const
{
    return m_range.lowest();
}

QVariant AccessibleRange::minimumStepSize() const
{
    return m_range.step;
}

QStringList AccessibleRange::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + AccessibleNumber::actionNames();
}

void AccessibleRange::doAction(const QString& name)
{
    // Goes through setCurrentValue() for its clamp: with a step of 10 and a highest of 100, an
    // increase at 95 moves to 100, not 105.
    if (name == increaseAction() || name == decreaseAction())
        setCurrentValue(m_range.value() + (name == increaseAction() ? m_range.step : -m_range.step));
    else
        AccessibleNumber::doAction(name);
}

} // namespace parvalo
