/*
 * Decides which accessibility interface a widget gets and sends the events that tell a screen
 * reader of changes. The serveAs functions store callbacks in one of three tables by widget, then
 * call serve, which installs the factory and drops an interface that Qt made earlier. When Qt next
 * asks for the widget's interface, kitInterface looks in the tables first and then at the widget's
 * type. The events carry no full state; a reader asks the interface for that, which asks the
 * callbacks.
 */
#include "ui/kit/Accessible.h"

#include "ui/kit/AccessiblePicker.h"
#include "ui/kit/AccessibleSegmented.h"
#include "ui/kit/AccessibleValues.h"
#include "ui/kit/Announce.h"

#include "ui/kit/Sheet.h"

#include <QAbstractButton>
#include <QHash>

namespace parvalo {
namespace {

// Held in a function so that it exists from the first use on, as are the two tables below.
QHash<const QWidget*, Accessible::Range>& ranges()
{
    static QHash<const QWidget*, Accessible::Range> served;
    return served;
}

QHash<const QWidget*, std::function<bool()>>& options()
{
    static QHash<const QWidget*, std::function<bool()>> served;
    return served;
}

QHash<const QWidget*, std::function<bool()>>& branches()
{
    static QHash<const QWidget*, std::function<bool()>> served;
    return served;
}

// served must be one of the static tables, since the connection refers to it for as long as the
// widget lives.
template <class Value>
void keepFor(QWidget* widget, QHash<const QWidget*, Value>& served, Value value)
{
    // The entry goes in before serve(), whose query may create the interface there and then;
    // without the entry it would be chosen by the widget's type.
    served.insert(widget, std::move(value));
    // A later widget may be given the same address, and would take on this one's role if the entry
    // stayed.
    QObject::connect(widget, &QObject::destroyed, [widget, &served] { served.remove(widget); });
    Accessible::serve(widget);
}

/// A sheet is a dialog to a screen reader, and a window of the kit's a frame, where Qt makes each a filler.
class AccessibleSurface : public KitInterface {
public:
    explicit AccessibleSurface(QWidget* widget)
        : KitInterface(widget, QAccessible::Client)
    {
    }

    QAccessible::Role role() const override
    {
        // Asked first, so that a sheet which is also a window is still a dialog.
        if (dynamic_cast<const Sheet*>(widget()))
            return QAccessible::Dialog;
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
    QString text(QAccessible::Text kind) const override
    {
        const QString said = KitInterface::text(kind);
        return kind == QAccessible::Name && said.isEmpty() ? widget()->windowTitle() : said;
    }
};

/// An item of a list, or a branch of a tree, whose state a function tells, and which is pressed as a click presses it.
class AccessibleItem : public KitInterface {
public:
    AccessibleItem(QWidget* widget, QAccessible::Role role, std::function<bool()> on)
        : KitInterface(widget, role)
        , m_on(std::move(on))
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = KitInterface::state();
        // Asked anew on each query, so the owner needs no call here to keep the state current.
        const bool on = m_on();
        if (role() == QAccessible::TreeItem) {
            state.expandable = true;
            state.expanded = on;
            state.collapsed = !on;
        } else {
            state.selectable = true;
            state.selected = on;
        }
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // A widget that isn't a button ignores the action, though its name is still offered.
        if (auto* button = qobject_cast<QAbstractButton*>(widget()); button && name == pressAction())
            button->click();
    }

private:
    std::function<bool()> m_on;
};

// The order of the checks matters. A role given through a table wins over the widget's own type,
// and the specific controls come before the general surface.
QAccessibleInterface* kitInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (const auto range = ranges().constFind(widget); range != ranges().cend())
        return new AccessibleRange(widget, *range);
    if (const auto option = options().constFind(widget); option != options().cend())
        return new AccessibleItem(widget, QAccessible::ListItem, *option);
    if (const auto branch = branches().constFind(widget); branch != branches().cend())
        return new AccessibleItem(widget, QAccessible::TreeItem, *branch);
    if (dynamic_cast<ProgressBar*>(widget) || dynamic_cast<Spinner*>(widget))
        return new AccessibleProgress(widget);
    if (auto* slider = dynamic_cast<Slider*>(widget))
        return new AccessibleSlider(slider);
    if (auto* stepper = dynamic_cast<Stepper*>(widget))
        return new AccessibleStepper(stepper);
    if (auto* picker = dynamic_cast<Picker*>(widget))
        return new AccessiblePicker(picker);
    if (auto* segmented = dynamic_cast<Segmented*>(widget))
        return new AccessibleSegmented(segmented);
    // Comes before the chip check, so a button that belongs to a segmented control is treated as
    // its segment whatever isChosen() holds.
    if (auto* button = dynamic_cast<Button*>(widget); button && AccessibleSegment::ownerOf(button))
        return new AccessibleSegment(button);
    // Tests whether the button has a chosen state at all, not whether it is chosen: an optional
    // holding false still makes a chip.
    if (auto* button = dynamic_cast<Button*>(widget); button && button->isChosen())
        return new AccessibleChip(button);
    if (dynamic_cast<Themed*>(widget))
        return new AccessibleSurface(widget);
    // Leaves the object to Qt's own choice of interface.
    return nullptr;
}

} // namespace

void Accessible::serve(QWidget* widget)
{
    // A static initialiser runs once, so the factory is installed by the first call and not again.
    static const bool installed = (QAccessible::installFactory(kitInterface), true);
    Q_UNUSED(installed)
    // A name or a tip set while the widget was being made has already made it Qt's ordinary interface.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<KitInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Accessible::serveAsSlider(QWidget* widget, Range range)
{
    keepFor(widget, ranges(), std::move(range));
}

void Accessible::serveAsOption(QWidget* widget, std::function<bool()> selected)
{
    keepFor(widget, options(), std::move(selected));
}

void Accessible::serveAsBranch(QWidget* widget, std::function<bool()> open)
{
    keepFor(widget, branches(), std::move(open));
}

void Accessible::selectionMoved(QWidget* widget)
{
    QAccessible::State changed;
    // The flags in the event say which states changed, not what they are now, so selected is set
    // here whatever the new value is.
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    Announce::send(event);
    focusMoved(widget);
}

void Accessible::valueChanged(QWidget* widget, const QVariant& value)
{
    QAccessibleValueChangeEvent event(widget, value);
    Announce::send(event);
}

void Accessible::checkedChanged(QWidget* widget, bool focused)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    Announce::send(event);
    if (focused)
        focusMoved(widget);
}

// Only the reader's attention moves; the keyboard focus isn't touched.
void Accessible::focusMoved(QWidget* widget)
{
    QAccessibleEvent focus(widget, QAccessible::Focus);
    Announce::send(focus);
}

} // namespace parvalo
