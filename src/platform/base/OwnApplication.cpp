/*
 * Launches our executable as a detached process with the link as its one argument. True means only
 * that the process started, not that the link was handled.
 */
#include "platform/base/OwnApplication.h"

#include "platform/base/Resources.h"

#include <QProcess>

namespace parvalo::OwnApplication {

bool open(const QString& link)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    QProcess application;
    application.setProgram(Resources::executable());
    application.setArguments({link});
    // Keeps the new process off the caller's own standard streams.
    application.setStandardInputFile(QProcess::nullDevice());
    application.setStandardOutputFile(QProcess::nullDevice());
    application.setStandardErrorFile(QProcess::nullDevice());
    return application.startDetached();
}

} // namespace parvalo::OwnApplication
