#include "support/Support.h"

#include "platform/base/Resources.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <thread>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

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
    for (QString& path : paths)
        path.remove(0, folder.size() + 1);
    return paths;
}

Recipe workflow(Job job, QList<Step> steps)
{
    return Recipe::withSteps(u"Test"_s, job, std::move(steps));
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

ProgramResult runProgram(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess child;
    child.start(program, arguments);
    if (!child.waitForStarted(-1))
        throw Problem(u"“%1” couldn’t be started."_s.arg(program));
    child.write(input);
    child.closeWriteChannel();
    child.waitForFinished(-1);
    const int status = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 128 + child.exitCode();
    return {status, child.readAllStandardOutput(), child.readAllStandardError()};
}

QString parvaloProgram()
{
    return Path::standardised(Path::parent(Resources::executable()) + u"/../../bin/parvalo"_s);
}

} // namespace parvalo
