#include "ui/kit/Announce.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QVariant>

namespace parvalo::Announce {
namespace {

constexpr char alertProperty[] = "kitAlert";
constexpr char justShownProperty[] = "kitAlertJustShown";

std::function<void(QAccessibleEvent&)>& listener()
{
    static std::function<void(QAccessibleEvent&)> hears;
    return hears;
}

/// Qt has no announcement of its own before 6.8. Of its roles, a notification is what Orca says as it appears; an alert
/// message it says only as a window of its own.
class AlertInterface : public QAccessibleWidget {
public:
    explicit AlertInterface(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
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

/// Qt says that a widget has appeared as it shows it, which for an alert is the announcement already.
class ShowWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->setProperty(justShownProperty, true);
            QMetaObject::invokeMethod(
                watched, [watched] { watched->setProperty(justShownProperty, false); }, Qt::QueuedConnection);
        }
        return false;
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
    static ShowWatcher watcher;
    widget->setProperty(alertProperty, true);
    widget->installEventFilter(&watcher);
    // Setting a text or a name may already have made the widget its ordinary interface.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made && !dynamic_cast<AlertInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void now(QWidget* alert)
{
    if (!alert->isVisible())
        return;
    QAccessibleEvent said(alert, QAccessible::Alert);
    send(said);
    // The bridge to Linux's screen readers drops the alert event, and passes on only that a notification appears. One
    // that has just been shown has been said so; one that was up already appears again, once.
    if (!alert->property(justShownProperty).toBool()) {
        QAccessibleEvent shown(alert, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void say(QWidget* near, const QString& words)
{
    constexpr char name[] = "kitSpoken";
    QWidget* window = near->window();
    auto* spoken = window->findChild<QLabel*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (!spoken) {
        // Shown, as an announcement must be, but of a single pixel and without ink.
        spoken = new QLabel(window);
        spoken->setObjectName(QString::fromLatin1(name));
        spoken->setTextFormat(Qt::PlainText);
        QPalette clear = spoken->palette();
        clear.setColor(QPalette::WindowText, Qt::transparent);
        spoken->setPalette(clear);
        spoken->setGeometry(0, 0, 1, 1);
        asAlert(spoken);
        spoken->show();
        spoken->lower();
    }
    spoken->setText(words);
    now(spoken);
}

void send(QAccessibleEvent& event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void setListener(std::function<void(QAccessibleEvent&)> hears)
{
    listener() = std::move(hears);
}

} // namespace parvalo::Announce
