#include "ui/kit/Accessible.h"

#include "ui/kit/AccessiblePicker.h"
#include "ui/kit/AccessibleSegmented.h"
#include "ui/kit/AccessibleValues.h"

#include <QHash>

namespace parvalo {
namespace {

QHash<const QWidget*, Accessible::Range>& ranges()
{
    static QHash<const QWidget*, Accessible::Range> served;
    return served;
}

QAccessibleInterface* kitInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (const auto range = ranges().constFind(widget); range != ranges().cend())
        return new AccessibleRange(widget, *range);
    if (auto* slider = dynamic_cast<Slider*>(widget))
        return new AccessibleSlider(slider);
    if (auto* stepper = dynamic_cast<Stepper*>(widget))
        return new AccessibleStepper(stepper);
    if (auto* picker = dynamic_cast<Picker*>(widget))
        return new AccessiblePicker(picker);
    if (auto* segmented = dynamic_cast<Segmented*>(widget))
        return new AccessibleSegmented(segmented);
    if (auto* button = dynamic_cast<Button*>(widget); button && AccessibleSegment::ownerOf(button))
        return new AccessibleSegment(button);
    if (auto* button = dynamic_cast<Button*>(widget); button && button->isChosen())
        return new AccessibleChip(button);
    return nullptr;
}

} // namespace

void Accessible::serve(QWidget* widget)
{
    static const bool installed = (QAccessible::installFactory(kitInterface), true);
    Q_UNUSED(installed)
    // A name or a tip set while the widget was being made has already made it Qt's ordinary interface.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<KitInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Accessible::serveAsSlider(QWidget* widget, Range range)
{
    ranges().insert(widget, std::move(range));
    QObject::connect(widget, &QObject::destroyed, [widget] { ranges().remove(widget); });
    serve(widget);
}

void Accessible::valueChanged(QWidget* widget, const QVariant& value)
{
    QAccessibleValueChangeEvent event(widget, value);
    QAccessible::updateAccessibility(&event);
}

void Accessible::checkedChanged(QWidget* widget, bool focused)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
    if (focused)
        focusMoved(widget);
}

void Accessible::focusMoved(QWidget* widget)
{
    QAccessibleEvent focus(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace parvalo
