/*
 * Calls the actions offered to other programs, both over a private session bus with gdbus and
 * directly through the intent classes. The direct calls hand in names with contents and get back
 * paths of results in a temporary folder. The tests follow that folder through its life: how names
 * are made harmless, who may enter, when it's removed and that a failure leaves none behind.
 */
#include "support/PrivateBus.h"
#include "support/Support.h"

#include "entry/AppShortcuts.h"
#include "files/TemporaryFolders.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"

#include <QDBusConnection>
#include <QDir>
#include <QProcess>

#include <sys/wait.h>
#include <unistd.h>

namespace parvalo {
namespace {

// Initialised before main, so the bus is registered before the tests run. GoogleTest owns the
// object, and the pointer is only there to make the call happen.
const auto* const withBus = testing::AddGlobalTestEnvironment(new PrivateBusEnvironment);

/// What gdbus prints for a call of one of our methods.
QString gdbus(const QString& method, const QStringList& arguments)
{
    QProcess caller;
    // Errors come on standard error, and the tests compare them as well as answers.
    caller.setProcessChannelMode(QProcess::MergedChannels);
    caller.start("gdbus", QStringList{"call", "--session", "--timeout", "300", "--dest",
                                      QDBusConnection::sessionBus().baseService(), "--object-path",
                                      AppShortcuts::objectPath.toString(), "--method",
                                      "local.dorvale.Parvalo.Shortcuts." + method}
                              + arguments);
    // The call is answered by this same process, so a wait that blocked its events would hold up
    // the very answer it waits for.
    EXPECT_TRUE(eventually([&] { return caller.state() == QProcess::NotRunning; }));
    return caller.readAll().trimmed();
}

TEST(Intents, AScriptCanCallThemOnTheBus)
{
    const AppShortcuts shortcuts;
    const Scratch scratch;
    const QString list = scratch.write("list.txt", "b\na\n");

    // The text between the first two quotes is the first path: (['/tmp/x/list.txt'],) gives
    // /tmp/x/list.txt.
    EXPECT_EQ(Files::read(gdbus("RunWorkflow", {"tidy A list", "['" + list + "']"}).section('\'', 1, 1)), "a\nb\n");
    // The file's contents are an array of bytes, and 97 is “a”.
    EXPECT_EQ(Files::read(gdbus("BuildAndRunWorkflowOnData", {"uppercase", "[('a.txt', [97])]"}).section('\'', 1, 1)),
              "A");
    // Case doesn't matter on the bus, but the title has to be complete, whereas the command line
    // accepts its start.
    EXPECT_EQ(gdbus("RunWorkflow", {"Tidy a l", "['" + list + "']"}),
              "Error: GDBus.Error:local.dorvale.Parvalo.Problem: The workflow “Tidy a l” no longer exists.");
    EXPECT_EQ(gdbus("WorkflowsNamed", {"['Combine PDFs', 'web images']"}), "([('Combine PDFs', 'Merge PDFs')],)");
}

TEST(Intents, ACallersNamesNeitherEscapeNorOverwrite)
{
    // Only the last part of a path is kept, so the first two names collide and the second gets “
    // (2)”. Nothing usable is left of “..”, so it's named after its place, 3.
    const QStringList results =
        IntentRunner::run({{"../../a.txt", "1"}, {"a.txt", "2"}, {"..", "3"}}, Recipe("Copy", Job::files, {Op::copy}));
    const QString folder = Path::parent(results.value(0));
    EXPECT_EQ(contentsOf(folder), (QStringList{"File 3", "a (2).txt", "a.txt"}));
    EXPECT_EQ(Files::read(folder + "/a.txt"), "1");
    EXPECT_EQ(Files::info(Path::parent(folder)).permissions, 0700);
    EXPECT_EQ(Path::name(RunWorkflowIntent::perform("File checksums", {{"a.jpg", "1"}}).value(0)), "SHA256.txt");
}

TEST(Intents, KeepResultsInALockedTemporaryFolderThatALaterRunRemovesOnceTheProgramIsGone)
{
    // The result lies in a folder inside the run's temporary folder, hence two steps up.
    const auto folderOfARun = [] {
        return Path::parent(Path::parent(RunWorkflowIntent::perform("Uppercase", {{"a.txt", "a"}}).value(0)));
    };
    const QString kept = folderOfARun();
    EXPECT_EQ(Path::parent(kept), QDir::tempPath());
    EXPECT_TRUE(Path::name(kept).startsWith("parvalo-"));
    // This process still runs and holds its lock, so its folder has to stay.
    Engine::removeAbandonedTemporaryFolders();
    EXPECT_TRUE(Files::exists(kept));

    // The child has its own copy of memory after fork, so the path of its folder has to come back
    // through a pipe.
    int written[2];
    ASSERT_EQ(::pipe(written), 0);
    if (const pid_t child = ::fork(); child == 0) {
        const QByteArray folder = folderOfARun().toUtf8();
        ::write(written[1], folder.data(), folder.size());
        ::_exit(0); // As a killed one ends, with nothing cleaned up.
    } else {
        ::close(written[1]);
        ::waitpid(child, nullptr, 0);
    }
    char path[4096];
    const ssize_t length = ::read(written[0], path, sizeof path);
    ::close(written[0]);
    // A failed read returns -1, which becomes length 0.
    const QString abandoned = QString::fromUtf8(path, std::max<ssize_t>(length, 0));
    ASSERT_TRUE(Files::exists(abandoned)) << abandoned;
    Engine::removeAbandonedTemporaryFolders();
    EXPECT_FALSE(Files::exists(abandoned));
    EXPECT_TRUE(Files::exists(kept));
}

TEST(Intents, AFailureLeavesNoCopies)
{
    // The whole temporary folder is compared, so anything else writing there meanwhile would show
    // too.
    const QStringList before = Files::list(QDir::tempPath());
    EXPECT_EQ(problemOf([] {
                  RunWorkflowIntent::perform("Web images", {{"a.pdf", "1"}});
              }),
              "None of these files work with Web images.");
    // The name fits this time but the contents don't, so the run fails after it has begun and not
    // at the choice of files.
    EXPECT_THROW(RunWorkflowIntent::perform("Web images", {{"a.jpg", "junk"}}), Problem);
    EXPECT_EQ(problemOf([] { DescribeWorkflowIntent::perform(" hi", {}); }), "Couldn't turn “ hi” into steps.");
    EXPECT_EQ(Files::list(QDir::tempPath()), before);
}

TEST(Intents, FavouritesAreSuggestedFirst)
{
    // The pins hold a workflow and an entry of another kind; the workflow has to lead the
    // suggestions.
    Settings::pins.save(R"(["Uppercase", "tool:Base64"])");
    EXPECT_EQ(WorkflowQuery::suggestedEntities().first().id, "Uppercase");
    EXPECT_EQ(WorkflowQuery::entitiesMatching("").size(), 60);
}

} // namespace
} // namespace parvalo
