/*
 * Runs the real program on a private bus, once as a second start that hands its arguments to an
 * instance in the test and ends, and once alone, to be called over the bus and then terminated.
 */
#include "support/PrivateBus.h"
#include "support/Support.h"

#include "ui/app/Instance.h"

#include <QProcess>

namespace parvalo {
namespace {

const auto* const bus = testing::AddGlobalTestEnvironment(new PrivateBusEnvironment);

bool ends(QProcess& process)
{
    return eventually([&] { return process.state() == QProcess::NotRunning; })
           && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(Instance, ASecondStartHandsOverItsFilesAndLinksAndEnds)
{
    Instance first;
    // False means that no other instance took the items, so this one stays and receives those of
    // later starts.
    ASSERT_FALSE(first.handOver({}));
    QStringList received;
    QObject::connect(&first, &Instance::opened, [&](const QStringList& items) { received = items; });

    const Scratch folder;
    QProcess second;
    second.setWorkingDirectory(folder.path());
    second.start(parvaloProgram(), {u"-style"_s, u"file:///a%20b.png"_s, u"parvalo://draft?r=A%2B"_s});
    EXPECT_TRUE(ends(second));
    // "-style" becomes a path in the second process's working folder and isn't taken as an option.
    // The file link is decoded, %20 to a space, while the draft link arrives unchanged with its
    // %2B.
    EXPECT_THAT(received, testing::ElementsAre(folder.file(u"-style"_s), u"/a b.png"_s, u"parvalo://draft?r=A%2B"_s));
    first.resign();
}

TEST(Instance, TheApplicationAnswersOnTheBusAndEndsCleanlyWhenTerminated)
{
    QProcess application;
    application.start(parvaloProgram(), {});
    const QString call = u"call --session --dest local.dorvale.Parvalo --object-path /local/dorvale/Parvalo/Shortcuts "
                         u"--method local.dorvale.Parvalo.Shortcuts.SuggestedWorkflows"_s;
    // Repeated until it succeeds, as the program needs a moment to come onto the bus.
    EXPECT_TRUE(eventually([&] { return runProgram(u"gdbus"_s, call.split(u' ')).output.contains("Web images"); }));
    application.terminate();
    EXPECT_TRUE(ends(application));
}

} // namespace
} // namespace parvalo
