/*
 * Asks the desktop's Settings portal once, over the session bus, whether dark is preferred, then
 * listens for its change signal. Both answers pass through isDark(), and a later change also runs
 * Preferences::applyAppearance().
 */
#include "ui/kit/DesktopScheme.h"

#include "platform/base/Literals.h"
#include "ui/kit/Theme.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace parvalo {
namespace {

const QString portal = u"org.freedesktop.portal.Desktop"_s;
const QString portalPath = u"/org/freedesktop/portal/desktop"_s;
const QString portalSettings = u"org.freedesktop.portal.Settings"_s;
const QString schemeGroup = u"org.freedesktop.appearance"_s;
const QString schemeKey = u"color-scheme"_s;
constexpr uint darkScheme = 1;
constexpr int patienceMilliseconds = 300;

bool isDark(QVariant value)
{
    // Read() wraps its answer twice, the signal once.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // A value that is missing or no number converts to 0, and so counts as not dark.
    return value.toUInt() == darkScheme;
}

} // namespace

DesktopScheme& DesktopScheme::shared()
{
    static auto* scheme = new DesktopScheme(QCoreApplication::instance());
    return *scheme;
}

DesktopScheme::DesktopScheme(QObject* parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage read = QDBusMessage::createMethodCall(portal, portalPath, portalSettings, u"Read"_s);
    read << schemeGroup << schemeKey;
    // Holds the caller for at most 300 ms. An error or a timeout is no ReplyMessage, which leaves
    // the preference at light.
    const QDBusMessage reply = bus.call(read, QDBus::Block, patienceMilliseconds);
    m_prefersDark = reply.type() == QDBusMessage::ReplyMessage && isDark(reply.arguments().value(0));
    bus.connect(portal, portalPath, portalSettings, u"SettingChanged"_s, this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void DesktopScheme::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    // The portal sends this signal for its other settings too.
    if (group != schemeGroup || key != schemeKey)
        return;
    m_prefersDark = isDark(value.variant());
    Preferences::applyAppearance();
}

} // namespace parvalo
