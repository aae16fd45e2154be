#include "platform/base/Process.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"

#include <QProcess>
#include <QScopeGuard>

#include <csignal>

#include <sys/prctl.h>

namespace parvalo::Process {
namespace {

constexpr int pollMilliseconds = 40;
/// An encoder that is asked to stop first drains its buffers, for a file that nobody wants any more.
constexpr int graceMilliseconds = 250;

void end(QProcess& child)
{
    if (child.state() == QProcess::NotRunning)
        return;
    child.terminate();
    if (child.waitForFinished(graceMilliseconds))
        return;
    child.kill();
    child.waitForFinished(-1);
}

} // namespace

int run(const Command& command)
{
    checkCancellation();
    QProcess child;
    child.setStandardInputFile(QProcess::nullDevice());
    if (!command.onErrors)
        child.setStandardErrorFile(QProcess::nullDevice());
    if (!command.onOutput)
        child.setStandardOutputFile(QProcess::nullDevice());
    child.setWorkingDirectory(command.folder);
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    child.start(command.program, command.arguments);
    if (!child.waitForStarted(-1))
        throw Problem(u"“%1” couldn’t be started. %2."_s.arg(Path::name(command.program), child.errorString()));

    const auto endChild = qScopeGuard([&] { end(child); });
    while (child.state() != QProcess::NotRunning) {
        child.waitForFinished(pollMilliseconds);
        checkCancellation();
        if (command.onOutput && child.bytesAvailable() > 0)
            command.onOutput(child.readAllStandardOutput());
        if (command.onErrors)
            command.onErrors(child.readAllStandardError());
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 128 + child.exitCode();
}

} // namespace parvalo::Process
