#include "platform/base/Process.h"

#include "platform/base/Cancellation.h"
#include "platform/base/Path.h"
#include "platform/base/Problem.h"

#include <QProcess>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <sys/prctl.h>

namespace parvalo::Process {
namespace {

constexpr int pollMilliseconds = 40;
/// An encoder that is asked to stop first drains its buffers, for a file that nobody wants any more.
constexpr int graceMilliseconds = 250;

/// Starting a program takes a few descriptors for its streams. When they have run out, Qt reports the start as a
/// missing program; trying for them tells the two apart.
bool descriptorsRunOut()
{
    constexpr int neededToStart = 8;
    std::vector<int> opened;
    for (int attempt = 0; attempt < neededToStart; ++attempt) {
        const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            break;
        opened.push_back(descriptor);
    }
    const bool runOut = int(opened.size()) < neededToStart && (errno == EMFILE || errno == ENFILE);
    for (const int descriptor : opened)
        ::close(descriptor);
    return runOut;
}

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
    if (!child.waitForStarted(-1)) {
        const QString reason = descriptorsRunOut() ? u"Too many files are open"_s : child.errorString();
        throw Problem(u"“%1” couldn’t be started. %2."_s.arg(Path::name(command.program), reason));
    }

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
