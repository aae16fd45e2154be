/*
 * Checks the queue of jobs and the history of exports. Jobs added through the fixture work in the
 * background, one at a time, while the test polls their entries with eventually(). The work in
 * untilCancelled() keeps the queue busy for as long as a test needs it. The last test handles the
 * encoded history by itself, without a queue.
 */
#include "support/Support.h"

#include "engine/ExportRecord.h"
#include "engine/JobCenter.h"
#include "platform/base/Settings.h"

#include <QFile>

#include <thread>

namespace parvalo {
namespace {

using namespace std::chrono_literals;
using State = JobCenter::Entry::State;

// Never returns a list: after one report it loops until checkCancellation() throws.
QStringList untilCancelled(const Engine::Progress& progress)
{
    // The index 12 lies beyond the 10 files that add() announces, and the entry is still expected
    // to say "10 of 10".
    progress(12, "b.jpg");
    for (;; std::this_thread::sleep_for(1ms))
        checkCancellation();
}

class Jobs : public testing::Test {
protected:
    QUuid add(JobCenter::Work work) { return jobs.add("Job", "gear", 10, {}, std::move(work)); }
    QString line(const QUuid& id) const { return jobs.entry(id)->progress; }
    bool allEnd()
    {
        // A job that is cancelled while it works ends only when the work notices, so the end has
        // to be waited for.
        return eventually([&] { return jobs.active().isEmpty(); });
    }

    JobCenter jobs;
};

TEST_F(Jobs, RunOneAtATimeWhateverBecomesOfEach)
{
    const QUuid running = add(untilCancelled);
    const QUuid skipped = add(untilCancelled);
    const QUuid failing = add([](auto&) -> QStringList { throw Problem("It broke."); });
    const QUuid last = add([](auto&) { return QStringList(); });
    EXPECT_EQ(line(running), "Starting…");

    // Waits until the first job is really at work, so that cancelling it later tests a running job
    // and not a waiting one.
    ASSERT_TRUE(eventually([&] { return line(running) == "10 of 10 · b.jpg"; }));
    jobs.cancel(skipped);
    EXPECT_EQ(line(failing), "Waiting for the job before it…");
    // Of the three jobs behind the running one, the cancelled one no longer counts, which leaves
    // "+2".
    EXPECT_EQ(jobs.badge(), "10/10 +2");
    jobs.cancel(running);
    ASSERT_TRUE(allEnd());

    EXPECT_EQ(line(running), "Cancelled. Nothing was saved.");
    EXPECT_EQ(line(skipped), "Cancelled before it started.");
    EXPECT_EQ(jobs.entry(failing)->state, State::failed);
    EXPECT_EQ(line(failing), "It broke.");
    EXPECT_EQ(line(last), "Done");
    EXPECT_EQ(jobs.badge(), "");
}

TEST_F(Jobs, FindAndCancelOnlyTheirOwnEntries)
{
    const QUuid waiting = add(untilCancelled);
    EXPECT_EQ(jobs.entry(std::nullopt), std::nullopt);
    EXPECT_EQ(jobs.entry(QUuid::createUuid()), std::nullopt);
    jobs.cancel(QUuid::createUuid());
    // Nothing has waited since add(), so the job hasn't begun, and the next cancel counts as one
    // before the start. The cancel with an unknown ID had no effect.
    EXPECT_EQ(jobs.entry(waiting)->state, State::waiting);
    jobs.cancel(waiting);
    ASSERT_TRUE(allEnd());
    // Cancelling an entry that has ended must leave its text as it was.
    jobs.cancel(waiting);
    EXPECT_EQ(line(waiting), "Cancelled before it started.");
}

TEST_F(Jobs, KeepFifteenEndedEntriesAndEveryActiveOne)
{
    const QUuid oldest = add(untilCancelled);
    for (int count = 0; count < 20; ++count)
        jobs.cancel(add(untilCancelled));
    add(untilCancelled);
    // Of the 20 cancelled jobs 15 stay, and the two active ones, the oldest and the newest, come
    // on top: 15 + 2 = 17.
    EXPECT_EQ(jobs.entries().size(), 17);
    jobs.clearFinished();
    EXPECT_EQ(jobs.entries().size(), 2);
    // New entries stand first, so the oldest is last. It outlived 20 later ones because it is
    // still active.
    EXPECT_EQ(jobs.entries().last().id, oldest);
}

TEST_F(Jobs, AreRecordedWithTheSizeOfAllTheyMade)
{
    const Scratch scratch;
    const QString input = scratch.write("input", QByteArray(7, 'x'));
    scratch.write("one/.hidden", QByteArray(100, 'x'));
    scratch.write("two #2/below/file", QByteArray(20, 'x'));
    // The link leads to the folder that is itself a result. If it were followed, its 100 bytes
    // would be counted twice.
    QFile::link(scratch.file("one"), scratch.file("two #2/link"));
    const auto run = [&] {
        jobs.add("Screen", "gear", 1, JobCenter::Record{"Workflow", Job::pdf, {input, scratch.file("gone")}},
                 [&](auto&) {
                     return QStringList{scratch.file("one"), scratch.file("two #2")};
                 });
        ASSERT_TRUE(allEnd());
    };
    run();
    // The second run ends like the first but must not be recorded, which is why the history has
    // one entry below.
    Settings::exportsEnabled.save(false);
    run();

    const QList<ExportRecord> history = ExportRecord::stored();
    ASSERT_EQ(history.size(), 1);
    const ExportRecord& record = history.first();
    // The ID and the date differ with each run, so they are taken from the record itself. The
    // output is 100 + 20 = 120 bytes, with the hidden and the nested file included. The input is 7
    // bytes, as the file that doesn't exist adds nothing.
    EXPECT_EQ(record, (ExportRecord{record.id, record.date, "Workflow", Job::pdf, 2, scratch.file("two #2"), 120, 7}));
}

TEST(ExportRecord, TheHistoryHoldsThirtyAndStartsAfreshWhenUnreadable)
{
    QByteArray history = R"([{"id":"0A1B2C3D-0000-4000-8000-000000000001","date":86400.5,"title":"Old","job":"CSV",)"
                         R"("count":1,"folder":"file:///a%20b","bytes":3,"input":null}])";
    const ExportRecord old = ExportRecord::decode(history).value(0);
    // Dates are seconds since the start of 2001 in UTC, so 86400.5 is one day and half a second
    // later.
    EXPECT_EQ(old.date.toUTC().toString(Qt::ISODateWithMs), "2001-01-02T00:00:00.500Z");
    EXPECT_EQ(old.folder, "/a b");
    // The job "csv" isn't recognised, which makes the stored history unreadable. Inserting then
    // starts a new one with just the inserted record.
    EXPECT_EQ(ExportRecord::decode(old.inserting(QByteArray(history).replace("CSV", "csv"))), QList{old});

    // A size of null and a missing one mean the same, and encoding leaves the key out. A string in
    // its place makes the history unreadable.
    const QByteArray withoutInput = QByteArray(history).replace(R"(,"input":null)", "");
    EXPECT_EQ(ExportRecord::decode(withoutInput), QList{old});
    EXPECT_FALSE(ExportRecord::encode({old}).contains("input"));
    EXPECT_THAT(ExportRecord::decode(QByteArray(history).replace("null", "\"7\"")), testing::IsEmpty());

    // With the record already there this makes 31, so the oldest drops out. The newest, with count
    // 30, stands first.
    for (int count = 1; count <= 30; ++count)
        history = ExportRecord{.count = count, .folder = "/a"}.inserting(history);
    EXPECT_EQ(ExportRecord::decode(history).size(), 30);
    EXPECT_EQ(ExportRecord::decode(history).first().count, 30);
}

} // namespace
} // namespace parvalo
