/*
 * Claims the bundle identifier as a name on the session bus, or sends the items to the process
 * that already holds it. A false answer from handOver means that this process should carry on,
 * with or without a bus; m_onBus tells which, and resign gives the name up again.
 */
#include "ui/app/Instance.h"

#include "platform/base/Literals.h"
#include "platform/desktop/Bundle.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace parvalo {
namespace {
const QString objectPath = u"/local/dorvale/Parvalo"_s;
}

bool Instance::handOver(const QStringList& items)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QString name = Bundle::identifier.toString();
    // The object goes up before the name, so that a process which finds the name also finds Open
    // behind it.
    bus.registerObject(objectPath, this, QDBusConnection::ExportAllSlots);
    m_onBus = bus.registerService(name);
    if (m_onBus)
        return false;

    QDBusMessage open = QDBusMessage::createMethodCall(name, objectPath, name, u"Open"_s);
    open << items;
    if (bus.call(open).type() == QDBusMessage::ReplyMessage)
        return true;
    m_onBus = bus.registerService(name); // The other one was just quitting.
    return false;
}

void Instance::resign()
{
    if (std::exchange(m_onBus, false))
        QDBusConnection::sessionBus().unregisterService(Bundle::identifier.toString());
}

} // namespace parvalo
