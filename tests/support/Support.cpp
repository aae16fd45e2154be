/*
 * Gives tests their groundwork below the user interface: readable values in failed expectations,
 * scratch files, helper processes, and thrown Problems and cancellations turned into results that
 * can be compared. A recipe, operation or program that can't be had is thrown as a Problem. The
 * waits differ in kind: eventually() keeps handling events on the calling thread, while
 * runProgram() and the making of a FolderHolder block it until the other process ends or closes
 * its pipe.
 */
#include "support/Support.h"

#include "platform/base/Resources.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <thread>
#include <vector>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Cuts the bytes at 2000 so that a failed comparison of large files stays readable. A difference
// further in doesn't show in the message.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(2000).toStdString());
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace parvalo {

void PrintTo(Op op, std::ostream* out)
{
    *out << op.rawValue();
}

void PrintTo(Job job, std::ostream* out)
{
    *out << job.rawValue();
}

void PrintTo(const Recipe& recipe, std::ostream* out)
{
    *out << recipe.title << " (" << recipe.job.rawValue() << "): " << recipe.steps().join(u" → ");
}

Scratch::Scratch()
    : PrivateFolder(u"scratch-")
{
}

QString Scratch::write(const QString& name, QByteArrayView bytes) const
{
    Files::createFolders(Path::parent(file(name)));
    Files::write(file(name), bytes);
    return file(name);
}

QString Scratch::folder(const QString& name) const
{
    Files::createFolders(file(name));
    return file(name);
}

QStringList contentsOf(const QString& folder)
{
    QStringList paths = Files::listRecursively(folder);
    // The folder must come without a slash at its end: below "/tmp/x", "/tmp/x/a/b" loses 7
    // characters and becomes "a/b".
    for (QString& path : paths)
        path.remove(0, folder.size() + 1);
    return paths;
}

// Returns once the child has made its folders: the child closes its end of the pipe after the last
// path, and only then does reading come to an end. The parent must close its own copy of the
// writing end first, or it would wait for itself.
FolderHolder::FolderHolder(const QString& parent, QStringView prefix, int count)
{
    int made[2];
    if (::pipe(made) != 0)
        throw Problem(u"No pipe for a folder holder."_s);
    m_process = ::fork();
    if (m_process == 0) {
        ::close(made[0]);
        // SIGKILL runs no destructors, so what this holds stays on the disk.
        std::vector<PrivateFolder> held;
        for (int index = 0; index < count; ++index) {
            held.push_back(PrivateFolder::locked(parent, prefix));
            const QByteArray line = Path::native(held.back().path()) + '\n';
            [[maybe_unused]] const ssize_t written = ::write(made[1], line.data(), size_t(line.size()));
        }
        ::close(made[1]);
        ::pause();
        ::_exit(0);
    }
    ::close(made[1]);
    QByteArray lines;
    char buffer[4096];
    for (ssize_t size; (size = TEMP_FAILURE_RETRY(::read(made[0], buffer, sizeof buffer))) > 0;)
        lines.append(buffer, size);
    ::close(made[0]);
    // A path may be split between two reads, so lines are cut only now. "a\nb\n" gives "a", "b"
    // and an empty rest.
    for (const QByteArray& line : lines.split('\n')) {
        if (!line.isEmpty())
            m_folders.append(Path::fromNative(line));
    }
}

FolderHolder::~FolderHolder()
{
    kill();
}

void FolderHolder::kill()
{
    // Covers a second call, as from the destructor, and a fork that failed: kill() with -1 would
    // signal every process it may.
    if (m_process <= 0)
        return;
    ::kill(m_process, SIGKILL);
    ::waitpid(m_process, nullptr, 0);
    m_process = 0;
}

Recipe workflow(Job job, QList<Step> steps)
{
    return Recipe::withSteps(u"Test"_s, job, std::move(steps));
}

Op numberless(Job job, Op::Group kind)
{
    for (const Op op : Op::byJob(job)) {
        if (!op.tool().number && !op.tool().text && op.tool().kind == kind && !op.isAI())
            return op;
    }
    throw Problem(u"Every operation of the kind takes a number or a text."_s);
}

const Recipe& readyMade(QStringView title)
{
    for (const Recipe& recipe : Recipe::defaults()) {
        if (recipe.title == title)
            return recipe;
    }
    throw Problem(u"There is no ready-made workflow called “%1”."_s.arg(title));
}

QString problemOf(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Problem& problem) {
        return problem.errorDescription;
    }
    return u"(no problem)"_s;
}

bool stopsWhenCancelled(const std::function<void()>& work, std::chrono::milliseconds delay)
{
    std::stop_source stop;
    // Without a delay, the stop is there before the work begins and doesn't depend on when the
    // thread gets to run. With one, the thread is joined on return, so the call lasts at least
    // that long even if the work ends sooner.
    if (delay == 0ms)
        stop.request_stop();
    const std::jthread canceller([&] {
        std::this_thread::sleep_for(delay);
        stop.request_stop();
    });
    try {
        const CancellationScope scope(stop.get_token());
        work();
    } catch (const Cancelled&) {
        return true;
    }
    return false;
}

bool eventually(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(120s); !condition(); std::this_thread::sleep_for(2ms)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents() leaves deleteLater() undone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

ProgramResult runProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                         const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    if (!child.waitForStarted(-1))
        throw Problem(u"“%1” couldn’t be started."_s.arg(program));
    child.write(input);
    child.closeWriteChannel();
    child.waitForFinished(-1);
    // As in a shell, an end by a signal is 128 plus its number: SIGABRT, 6, gives 134.
    const int status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 128 + child.exitCode();
    return {status, child.readAllStandardOutput(), child.readAllStandardError()};
}

QString parvaloProgram()
{
    // From "/b/tests/unit/run" this comes to "/b/bin/parvalo".
    return Path::standardised(Path::parent(Resources::executable()) + u"/../../bin/parvalo"_s);
}

} // namespace parvalo
