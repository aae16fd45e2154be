/*
 * Exercises the watcher against real folders: files are written into an inbox, a log line is
 * awaited, and the results are compared. Rules, the files already seen and the files of a running
 * batch are kept in the settings, not in the watcher, so they outlast it and a second watcher in
 * the same test shares them. Replacing or resetting the fixture's watcher therefore plays the part
 * of quitting and starting again. Files that are found together make one batch with one line in
 * the log, so tests wait for that line before they write the next files.
 */
#include "support/Support.h"

#include "entry/Watcher.h"
#include "platform/base/OpenFile.h"
#include "platform/base/Settings.h"
#include "platform/base/Uuid.h"

namespace parvalo {
namespace {

using namespace std::chrono_literals;

// Holds a running watcher from construction on, with an inbox that no rule watches until a test
// adds one.
class Watching : public testing::Test {
protected:
    Watching() { restart(); }

    void restart()
    {
        // emplace destroys the old watcher before it makes the new one, so the new one doesn't
        // find the watched folders taken. The log starts empty again, and counts given to logLine
        // after this start from one.
        watcher.emplace(Watcher::Timing{.debounce = 10ms, .settle = 0ms, .rescan = 100ms});
        watcher->start();
    }

    /// The newest line, without its time, once there are that many.
    QString logLine(qsizetype count)
    {
        // Only an expectation, because a function that returns a value can't use ASSERT. On a
        // timeout value(0) gives an empty string if there is no line, so the test fails instead of
        // crashing.
        EXPECT_TRUE(eventually([&] { return watcher->log().size() >= count; }));
        // Two spaces divide the time from the message, and the section from 1 on keeps the whole
        // message.
        return watcher->log().value(0).section("  ", 1);
    }

    // Joins the contents of all run folders, so a file that was processed twice would show up
    // twice.
    QStringList results() const
    {
        QStringList names;
        for (const QString& run : Files::list(inbox + "/Parvalo Results"))
            names += contentsOf(run);
        // Makes the order independent of the run folders' names. Capitals sort before small
        // letters, so "001-B" comes before "001-a".
        names.sort();
        return names;
    }

    // The order matters: the inbox is made inside the scratch folder, and the watcher, declared
    // last, is destroyed first, while its folders still exist.
    const Scratch scratch;
    const QString inbox = scratch.folder("Inbox");
    std::optional<Watcher> watcher;
};

TEST_F(Watching, ASlowCopyRunsOnceWhenItIsWholeAndNotAgainAfterARestart)
{
    scratch.write("Inbox/present");
    // The workflow is found in any letter case, and the log shows its proper title. With false,
    // files that are already there, here "present", count as seen and aren't run.
    watcher->add(inbox, "number COPIES", false);
    // Stays open for writing, as a copy in progress does, so it must not be taken yet. The same
    // goes for the empty one below.
    OpenFile slow = OpenFile::create(inbox + "/slow");
    slow.write("first half");
    OpenFile stalled = OpenFile::create(inbox + "/stalled");
    scratch.write("Inbox/.hidden");
    scratch.write("Inbox/quick", "1");
    EXPECT_EQ(logLine(1), "Inbox: 1 file with Number copies");
    EXPECT_EQ(results(), QStringList{"001-quick"});

    // Closing the files makes them whole. They form the second batch, whose numbers start at 001
    // again.
    slow.write(", second half");
    slow.close();
    stalled.write("at last");
    stalled.close();
    EXPECT_EQ(logLine(2), "Inbox: 2 files with Number copies");
    restart();
    scratch.write("Inbox/a", "1");
    scratch.write("Inbox/B", "1");
    EXPECT_EQ(logLine(1), "Inbox: 2 files with Number copies");
    // "B" gets 001 although "a" was written first, so a batch isn't numbered by arrival. After the
    // restart "quick", "slow" and "stalled" aren't run again, and "present" is still left out.
    EXPECT_EQ(results(), (QStringList{"001-B", "001-quick", "001-slow", "002-a", "002-stalled"}));
}

TEST_F(Watching, StartingRemovesWhatKilledRunsLeftButNotWhatRunsUse)
{
    const QString results = scratch.folder("Inbox/Parvalo Results");
    FolderHolder killed(results, u".workflow-");
    const FolderHolder alive(results, u".workflow-");
    // Leaves the folder behind without a living holder, as a process that dies does. The other
    // holder still uses its own.
    killed.kill();
    watcher->add(inbox, "File checksums", false);
    EXPECT_TRUE(eventually([&] { return !Files::exists(killed.folders().value(0)); }));
    // Stopped before the folder is listed, so that it can't change the contents in between.
    watcher->shutDown();
    EXPECT_EQ(Files::list(results), alive.folders());
}

TEST_F(Watching, FilesOfARunThatWasKilledAreTakenAgainAtTheNextStart)
{
    const QString lost = scratch.write("Inbox/lost.txt", "lost");
    scratch.write("Inbox/done.txt", "done");
    // Both files are there already and count as seen. Later the stored list of running files alone
    // tells the lost one from the finished one.
    watcher->add(inbox, "Uppercase", false);
    // A copy, because the rule is needed after the watcher that lent it is gone.
    const WatchRule rule = watcher->rules().first();
    watcher.reset();
    // As a run killed halfway leaves it: its files taken, their run not ended, its staging folder in the results.
    Settings::watchRunning(Uuid::text(rule.id)).save({*WatchScan::key(lost)});
    FolderHolder killed(scratch.folder("Inbox/Parvalo Results"), u".workflow-");
    killed.kill();

    restart();
    EXPECT_EQ(logLine(1), "Inbox: 1 file with Uppercase");
    EXPECT_EQ(results(), QStringList{"lost.txt"});
    EXPECT_TRUE(Watcher::seen(rule).contains(*WatchScan::key(lost)));
    // The entry must go when the run ends, or the next start would take the file once more.
    EXPECT_FALSE(Settings::watchRunning(Uuid::text(rule.id)).stored());
}

TEST_F(Watching, AFileThatFailsCostsTheOthersOfItsBatchNeitherTheirResultsNorASecondCopy)
{
    watcher->add(inbox, "Uppercase", false);
    for (const char* name : {"a1.txt", "a2.txt", "a4.txt", "a5.txt"})
        scratch.write(u"Inbox/"_s + QString::fromLatin1(name), "text");
    // The bytes FF and FE don't occur in UTF-8, so Uppercase can't read this file as text. Its
    // name places it in the middle of the batch.
    scratch.write("Inbox/a3.txt", "\xff\xfe not text");

    // The four good files make the newest line, and the failure stands below it as the older one.
    EXPECT_EQ(logLine(2), "Inbox: 4 files with Uppercase");
    EXPECT_TRUE(watcher->log().value(1).section("  ", 1).startsWith("Inbox: a3.txt — "));
    EXPECT_EQ(results(), (QStringList{"a1.txt", "a2.txt", "a4.txt", "a5.txt"}));
    // One run folder shows that the good files weren't run again in a second batch without the bad
    // one.
    EXPECT_EQ(Files::list(inbox + "/Parvalo Results").size(), 1);
}

TEST_F(Watching, OneProcessOfAHomeRunsTheWatchedFoldersAndAnotherTakesOverWhenItEnds)
{
    watcher->add(inbox, "Uppercase", false);
    // Started second, so it finds the role taken by the fixture's watcher and only waits, which it
    // says in its log.
    Watcher other(Watcher::Timing{.debounce = 10ms, .settle = 0ms, .rescan = 100ms});
    other.start();
    EXPECT_TRUE(eventually([&] { return !other.log().isEmpty(); }));
    EXPECT_EQ(other.log().value(0).section("  ", 1),
              "Parvalo in another session runs the watched folders. This one takes them over when it quits.");
    scratch.write("Inbox/first.txt", "1");
    EXPECT_EQ(logLine(1), "Inbox: 1 file with Uppercase");

    // Ends the first watcher, which frees the role for the other.
    watcher.reset();
    scratch.write("Inbox/second.txt", "2");
    EXPECT_TRUE(eventually([&] { return other.log().value(0).endsWith("Inbox: 1 file with Uppercase"); }));
    // "first.txt" appears once: the one that takes over knows what the other had already done.
    EXPECT_EQ(results(), (QStringList{"first.txt", "second.txt"}));
}

TEST_F(Watching, TheProcessThatRunsTheWatchedFoldersFollowsTheRulesThatAnotherStores)
{
    Watcher other(Watcher::Timing{.debounce = 10ms, .settle = 0ms, .rescan = 100ms});
    other.start();
    // Added through the watcher that waits, yet the running one must notice the stored rule and
    // act on it.
    other.add(inbox, "Uppercase", false);
    scratch.write("Inbox/first.txt", "1");
    EXPECT_EQ(logLine(1), "Inbox: 1 file with Uppercase");

    const QString outbox = scratch.folder("Outbox");
    watcher->add(outbox, "Uppercase", false);
    // Rules stored by the other side show up here before any takeover.
    EXPECT_EQ(other.rules().size(), 2);
    watcher.reset();
    scratch.write("Outbox/second.txt", "2");
    EXPECT_TRUE(eventually([&] { return other.log().value(0).endsWith("Outbox: 1 file with Uppercase"); }));
}

TEST_F(Watching, APlantedLinkForTheResultsFolderGetsNoResults)
{
    const QString elsewhere = scratch.folder("Elsewhere");
    // The test stops if the link can't be made, since an ordinary results folder would then be
    // created and prove nothing.
    ASSERT_EQ(::symlink(Path::native(elsewhere), Path::native(inbox + "/Parvalo Results")), 0);
    watcher->add(inbox, "Uppercase", false);
    scratch.write("Inbox/private.txt", "mine");
    EXPECT_EQ(logLine(1), "Inbox: “Parvalo Results” isn’t a folder, so no results were put in it.");
    EXPECT_EQ(Files::list(elsewhere), QStringList());
}

TEST_F(Watching, OnlySettledFilesOfTheRightKindWait)
{
    const WatchRule rule{.path = inbox};
    const QString photo = scratch.write("Inbox/photo.jpg");
    const QString paper = scratch.write("Inbox/paper.pdf");
    const QDateTime now = QDateTime::currentDateTime();
    // Both files were written just now, so with an hour to settle neither waits yet.
    EXPECT_EQ(WatchScan::pending(rule, readyMade(u"Web images"), {}, 1h, now), QStringList());
    // Moving the clock by a day settles both without a real delay. The PDF still isn't listed, as
    // Web images takes pictures.
    EXPECT_EQ(WatchScan::pending(rule, readyMade(u"Web images"), {}, 1h, now.addDays(1)), QStringList{photo});
    // Checksums accept both kinds, so here it is the key among the seen files that keeps the photo
    // out.
    EXPECT_EQ(WatchScan::pending(rule, readyMade(u"File checksums"), {*WatchScan::key(photo)}, 0s, now.addDays(1)),
              QStringList{paper});
}

TEST_F(Watching, FailuresGoIntoTheLog)
{
    scratch.write("Inbox/broken.zip", "junk");
    // With true, the file that is already in the folder is run too, and so its failure can be
    // logged.
    watcher->add(inbox, "Unzip archives", true);
    EXPECT_TRUE(logLine(1).startsWith("Inbox: broken.zip — "));

    WatchRule rule = watcher->rules().first();
    // Stands for a workflow that was renamed or deleted after the rule was stored. Saving must
    // report it and not pick a similar title.
    rule.workflow = "Unzip arch";
    watcher->save(rule);
    EXPECT_EQ(logLine(2), "“Unzip arch” for Inbox no longer exists. Choose another workflow.");
    watcher->remove(rule);
    // Removing a rule also forgets which files it had seen.
    EXPECT_TRUE(Watcher::seen(rule).isEmpty());
    watcher->add(scratch.file("Gone"), "Web images", false);
    EXPECT_EQ(logLine(3), "Can't watch Gone: the folder is missing.");
}

TEST_F(Watching, TheLogKeepsTheThirtyNewestLinesNewestFirst)
{
    watcher->add(scratch.file("Gone 1"), "Web images", false);
    // The rule is stored even though its folder is missing, so it can be changed and saved below.
    WatchRule rule = watcher->rules().first();
    for (int number = 2; number <= 31; ++number) {
        rule.path = scratch.file("Gone " + QString::number(number));
        watcher->save(rule);
    }
    // Read without waiting, since a missing folder is logged before add or save returns. That
    // makes 31 lines, one from add and 30 from the loop, so the line for "Gone 1" has dropped out.
    const QStringList log = watcher->log();
    ASSERT_EQ(log.size(), 30);
    EXPECT_EQ(log.first().section("  ", 1), "Can't watch Gone 31: the folder is missing.");
    EXPECT_EQ(log.last().section("  ", 1), "Can't watch Gone 2: the folder is missing.");
}

TEST_F(Watching, ALongListForgetsOnlyFilesThatAreGone)
{
    for (int number = 0; number < 5001; ++number)
        Files::write(inbox + '/' + QString::number(number), "");
    watcher->add(inbox, "File checksums", false);
    // Taken while the file still exists, because the key is looked up from the file.
    const QString gone = *WatchScan::key(inbox + "/7");
    Files::remove(inbox + "/7");
    scratch.write("Inbox/new", "1");

    EXPECT_EQ(logLine(1), "Inbox: 1 file with File checksums");
    const QSet<QString> seen = Watcher::seen(watcher->rules().first());
    // 5001 files seen, less the removed one, plus the new one, gives 5001 again. Files that still
    // exist must stay however long the list gets, or they would be run again.
    EXPECT_EQ(seen.size(), 5001);
    EXPECT_FALSE(seen.contains(gone));
}

} // namespace
} // namespace parvalo
