/*
 * Does the work behind the Chain setters for any QWidget: tips, spoken names, opacity, visibility
 * and size policy. What QWidget has no field for is kept in dynamic properties on the widget
 * itself, so a later call, a child's opacityOf() or the accessibility factory can read it back.
 */
#include "ui/kit/Chain.h"

#include "ui/kit/Keys.h"

#include <QAccessibleWidget>
#include <QTextDocument>
#include <QVariant>

namespace parvalo::Ui {
namespace {

constexpr char opacityProperty[] = "kitOpacity";
constexpr char tipProperty[] = "kitTip";
constexpr qsizetype longestUnwrappedTip = 90;
constexpr char decorativeProperty[] = "kitDecorative";

/// Neither named nor shown to assistive technology, whatever the widget's tip says.
class Decorative : public QAccessibleWidget {
public:
    explicit Decorative(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* decorativeInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null leaves the object to Qt's other factories, so a widget without the mark keeps its
    // ordinary interface.
    return widget && widget->property(decorativeProperty).toBool() ? new Decorative(widget) : nullptr;
}

} // namespace

void setTip(QWidget* widget, const QString& text)
{
    // Qt guesses whether a tip is HTML, and wraps it only when it is.
    const bool needsMarkup = Qt::mightBeRichText(text) || text.size() > longestUnwrappedTip;
    widget->setToolTip(needsMarkup ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
    // What the previous tip would have given as name or description. A text equal to it came from
    // that tip and may be replaced; one set by hand differs and stays. So it has to be read before
    // the property is overwritten below.
    const QString earlier = Keys::spoken(widget->property(tipProperty).toString());
    if (widget->accessibleName().isEmpty() || widget->accessibleName() == earlier)
        setName(widget, text);
    // Without a description of its own, a screen reader reads the tip, markup and signs of keys and all.
    if (widget->accessibleDescription().isEmpty() || widget->accessibleDescription() == earlier)
        setDescription(widget, needsMarkup || Keys::spoken(text) != text ? text : QString());
    widget->setProperty(tipProperty, text);
}

void setName(QWidget* widget, const QString& name)
{
    widget->setAccessibleName(Keys::spoken(name));
}

void setDescription(QWidget* widget, const QString& description)
{
    widget->setAccessibleDescription(Keys::spoken(description));
}

void setOpacity(QWidget* widget, double opacity)
{
    // An invalid QVariant removes a dynamic property, so full opacity leaves nothing behind for
    // opacityOf() to multiply.
    widget->setProperty(opacityProperty, opacity < 1 ? QVariant(opacity) : QVariant());
    widget->update();
}

double opacityOf(const QWidget* widget)
{
    double opacity = 1;
    for (; widget; widget = widget->parentWidget()) {
        // A missing property would read as 0 and make everything vanish, so it is looked for
        // first. A widget at 0.5 inside a parent at 0.5 comes out at 0.25.
        if (widget->dynamicPropertyNames().contains(opacityProperty))
            opacity *= widget->property(opacityProperty).toDouble();
    }
    return opacity;
}

void setShown(QWidget* widget, bool shown)
{
    // Without a parent, setVisible(true) would open a window. Clearing the flag only undoes an
    // earlier explicit hide, and the widget then appears along with the parent it is given later.
    if (shown && !widget->parentWidget())
        widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    else
        widget->setVisible(shown);
}

void setDecorative(QWidget* widget)
{
    // A static local, so the factory is installed once, at the first decorative widget.
    static const bool installed = (QAccessible::installFactory(decorativeInterface), true);
    Q_UNUSED(installed)
    widget->setProperty(decorativeProperty, true);
    // Setting a tip or a name has already made the widget its ordinary interface.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<Decorative*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setExpanding(QWidget* widget, Qt::Orientations directions)
{
    QSizePolicy policy = widget->sizePolicy();
    if (directions & Qt::Horizontal)
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
    if (directions & Qt::Vertical)
        policy.setVerticalPolicy(QSizePolicy::Expanding);
    widget->setSizePolicy(policy);
}

} // namespace parvalo::Ui
