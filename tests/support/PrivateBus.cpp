#include "support/PrivateBus.h"

#include "platform/base/Files.h"
#include "platform/base/Problem.h"

#include <QDir>
#include <QProcess>

#include <csignal>

#include <sys/prctl.h>

namespace parvalo {
namespace {

QString startBus()
{
    const QString configuration = QDir::home().filePath(u"bus.conf"_s);
    Files::write(configuration, uR"(<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>)"_s.arg(QDir::home().filePath(u"bus"_s))
                                    .toUtf8());

    // It is never deleted: GLib ends a program whose bus goes away, so the bus has to last until the very end.
    static auto* const daemon = new QProcess;
    daemon->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    daemon->start(u"dbus-daemon"_s, {u"--nofork"_s, u"--print-address"_s, u"--config-file="_s + configuration});
    if (!daemon->waitForReadyRead(-1))
        throw Problem(u"dbus-daemon didn’t start."_s);
    // It listens where the session's address already points, since the environment is not written once threads run.
    return QString::fromUtf8(daemon->readLine().trimmed());
}

} // namespace

QString privateBus()
{
    static const QString address = startBus();
    return address;
}

} // namespace parvalo
