/*
 * Shows notifications through the desktop's service and reports clicks on them. post() first asks
 * what the service can do, and the reply leads to send(), which escapes the body if markup is
 * read. The id that the service answers with becomes the key to the folder, and its later signals
 * carry the same id, to look the folder up or drop it.
 */
#include "platform/desktop/Notifications.h"

#include "platform/desktop/Bundle.h"
#include "platform/desktop/BusCall.h"

namespace parvalo {
namespace {

const QString service = u"org.freedesktop.Notifications"_s;
const QString path = u"/org/freedesktop/Notifications"_s;
constexpr int defaultTimeout = -1;

} // namespace

Notifications& Notifications::shared()
{
    static auto* const notifications = new Notifications;
    return *notifications;
}

Notifications::Notifications()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Both signals have a second argument, the action's key or the reason for closing; Qt lets a
    // slot take fewer.
    bus.connect(service, path, service, u"ActionInvoked"_s, this, SLOT(onAction(uint)));
    bus.connect(service, path, service, u"NotificationClosed"_s, this, SLOT(onClosed(uint)));
}

void Notifications::post(const Content& content)
{
    callOnBus(service, path, u"GetCapabilities"_s, {}, this, [this, content](const QDBusMessage& reply) {
        // An error doesn't contain this either, so the body then goes out as plain text.
        send(content, reply.arguments().value(0).toStringList().contains(u"body-markup"));
    });
}

void Notifications::send(const Content& content, bool readsMarkup)
{
    const QString application = Bundle::identifier.toString();
    QVariantMap hints{{u"desktop-entry"_s, application}};
    if (content.sound)
        hints.insert(u"sound-name"_s, u"message-new-instant"_s);
    else
        hints.insert(u"suppress-sound"_s, true);
    // Actions are pairs of key and label, and “default” is what a click on the notification itself
    // invokes.
    const QStringList actions = content.folder.isEmpty() ? QStringList() : QStringList{u"default"_s, u"Show"_s};
    // The body can hold a file's name, which must not be read as markup.
    const QString body = readsMarkup ? content.body.toHtmlEscaped() : content.body;

    // The 0 asks for a new notification instead of replacing an earlier one.
    callOnBus(service, path, u"Notify"_s,
              {content.sender, 0u, application, content.title, body, actions, hints, defaultTimeout}, this,
              [this, folder = content.folder](const QDBusMessage& reply) {
                  if (reply.type() == QDBusMessage::ReplyMessage && !folder.isEmpty())
                      m_folders.insert(reply.arguments().value(0).toUInt(), folder);
              });
}

void Notifications::onAction(uint id)
{
    // The signal may be about another program's notification, whose id isn't kept here.
    if (m_folders.contains(id))
        Q_EMIT clicked(m_folders.value(id));
}

void Notifications::onClosed(uint id)
{
    m_folders.remove(id);
}

} // namespace parvalo
