#include "platform/painting/Offscreen.h"

#include <QGuiApplication>

namespace parvalo::Offscreen {

std::unique_ptr<QCoreApplication> application(char* program)
{
    // Qt keeps the count and the arguments for the life of the application.
    static int count = 3;
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* arguments[] = {program, option, platform, nullptr};
    qunsetenv("QT_QPA_PLATFORMTHEME"); // A desktop's theme would open the display after all.
    QGuiApplication::setDesktopSettingsAware(false);
    return std::make_unique<QGuiApplication>(count, arguments);
}

} // namespace parvalo::Offscreen
