/*
 * Turns three environment variables into the list of platforms: with both DISPLAY and
 * WAYLAND_DISPLAY set it gives “xcb;wayland”, and a variable set to nothing counts as unset.
 */
#include "platform/base/WindowSystem.h"

#include "platform/base/Literals.h"

#include <QStringList>

namespace parvalo {

QString WindowSystem::platformFor(const QProcessEnvironment& environment)
{
    const auto isSet = [&](const QString& name) { return !environment.value(name).isEmpty(); };
    if (isSet(u"QT_QPA_PLATFORM"_s))
        return {};
    QStringList platforms;
    if (isSet(u"DISPLAY"_s))
        platforms.append(u"xcb"_s);
    if (isSet(u"WAYLAND_DISPLAY"_s))
        platforms.append(u"wayland"_s);
    return platforms.join(u';');
}

} // namespace parvalo
