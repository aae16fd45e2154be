/*
 * Sends a call on the session bus and hands the outcome to a callback: before returning when there
 * is no bus, otherwise from the event loop.
 */
#include "platform/desktop/BusCall.h"

#include <QDBusPendingCallWatcher>

namespace parvalo {

void callOnBus(const QString& service, const QString& path, const QString& method, const QVariantList& arguments,
               QObject* context, std::function<void(const QDBusMessage&)> then)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return then(QDBusMessage::createError(QDBusError::Disconnected, u"There is no session bus."_s));

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, method);
    call.setArguments(arguments);
    // The context is the watcher's parent too, and takes it along when it goes.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, then = std::move(then)] {
        // The deletion waits for the event loop, so the reply can still be read below.
        watcher->deleteLater();
        then(watcher->reply());
    });
}

} // namespace parvalo
