#include "ui/kit/Announce.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace parvalo::Announce {
namespace {

constexpr char alertProperty[] = "kitAlert";

std::function<void(QAccessibleEvent&)>& listener()
{
    static std::function<void(QAccessibleEvent&)> hears;
    return hears;
}

/// Qt has no announcement of its own before 6.8; an alert's role and event are what it has for this.
class AlertInterface : public QAccessibleWidget {
public:
    explicit AlertInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty())
            return own;
        const auto* label = qobject_cast<const QLabel*>(widget());
        return label ? label->text() : QString();
    }
};

QAccessibleInterface* alertInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->property(alertProperty).toBool() ? new AlertInterface(widget) : nullptr;
}

} // namespace

void asAlert(QWidget* widget)
{
    static const bool installed = (QAccessible::installFactory(alertInterface), true);
    Q_UNUSED(installed)
    widget->setProperty(alertProperty, true);
    // Setting a text or a name may already have made the widget its ordinary interface.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<AlertInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void now(QWidget* alert)
{
    if (!alert->isVisible())
        return;
    // The alert is for clients that take it; a bus that passes on only what is shown hears an alert appear.
    QAccessibleEvent said(alert, QAccessible::Alert);
    if (listener())
        listener()(said);
    QAccessible::updateAccessibility(&said);
    QAccessibleEvent shown(alert, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void setListener(std::function<void(QAccessibleEvent&)> hears)
{
    listener() = std::move(hears);
}

} // namespace parvalo::Announce
