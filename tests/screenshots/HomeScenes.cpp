/*
 * Pictures the home window: its pages and search, files taken in, draft links, running and ended
 * jobs, and the history. Most scenes open a Shown window and work it by its labels; jobs and
 * export records are put in place before the window opens. JobCenter is shared, so the scenes that
 * add jobs also end them, wait until none is active and clear the list. Work that finishes in its
 * own time is awaited with eventually() or settle() before the picture.
 */
#include "screenshots/Scene.h"

#include "engine/ExportRecord.h"
#include "engine/JobCenter.h"
#include "entry/DraftLink.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "support/ScriptedProvider.h"
#include "ui/app/HomeWindow.h"
#include "ui/app/Opening.h"
#include "ui/shared/CaptureAction.h"

#include <QThread>

namespace parvalo {
namespace {

// Opens the home window at a given size. Onboarding is marked as done before the window is shown,
// so that it doesn't stand in front of the page.
class Shown : public HomeWindow {
public:
    explicit Shown(QSize size = {1050, 790})
        : HomeWindow(Screens::standard())
    {
        Settings::onboarded.set(true);
        resize(size);
        showWindow(this);
    }
};

} // namespace

SCENE(Home, Pages)
{
    Shown window;
    takePicture(&window, u"home"_s);
    for (const QString& category : {u"Images"_s, u"Developer"_s, u"Capture"_s, u"AI"_s, u"Saved"_s}) {
        click(&window, category);
        takePicture(&window, u"home-"_s + category.toLower());
    }
    click(&window, u"All tools and workflows"_s);
    takePicture(&window, u"home-browse"_s);
    // The label carries a count. Taking it from the list itself keeps the scene working when
    // capture actions are added or removed.
    click(&window, u"Capture %1"_s.arg(CaptureAction::offered().size()));
    takePicture(&window, u"home-browse-capture"_s);
    type(&window, u"Find a tool"_s, u"json"_s);
    takePicture(&window, u"home-search"_s);
    type(&window, u"Find a tool"_s, u"capture"_s);
    takePicture(&window, u"home-search-capture"_s);
}

SCENE(Home, AIReady)
{
    // Both the model and the provider must be in place before the window is built, and stay until
    // the picture is taken.
    const ScriptedModel model;
    const ScriptedProvider provider;
    Shown window;
    click(&window, u"AI"_s);
    // The offer to set up may still show for a moment, so its disappearance is awaited.
    EXPECT_TRUE(eventually([&] { return !shows(&window, u"Set up"_s); }));
    takePicture(&window, u"home-ai-ready"_s);
}

SCENE(Home, NothingFound)
{
    Shown window;
    type(&window, u"Describe a workflow"_s, u"make it sparkle like a disco ball"_s);
    takePicture(&window, u"home-describe-unread"_s);
    type(&window, u"Find a tool"_s, u"zqx"_s);
    takePicture(&window, u"home-search-nothing"_s);
    click(&window, u"Clear search"_s);
    click(&window, u"All tools and workflows"_s);
    click(&window, u"Workflows %1"_s.arg(Recipe::defaults().size()));
    takePicture(&window, u"home-browse-workflows"_s);
}

SCENE(Home, Files)
{
    const Scratch scratch;
    // The files hold nothing but the letter x, so the two .jpg files are counted as images without
    // holding a real picture.
    const QByteArray bytes(1'400'000, 'x');
    Shown window;
    window.home().intake(QStringList{scratch.write(u"Beach.jpg"_s, bytes), scratch.write(u"Harbour.jpg"_s, bytes),
                                     scratch.write(u"Tickets.pdf"_s, bytes)});
    ASSERT_TRUE(eventually([&] { return shows(&window, u"Images (2)"_s); }));
    click(&window, u"Images (2)"_s);
    type(&window, u"Describe a workflow"_s, u"resize to 1600 px, sharpen and convert to WebP at 80%"_s);
    takePicture(&window, u"home-files"_s);
}

SCENE(Home, OneFileAndSkipped)
{
    const Scratch scratch;
    Shown window;
    // A folder is handed in along with the table, to show what the page says about an item it
    // skips.
    window.home().intake(QStringList{scratch.write(u"Quarterly figures for the board.csv"_s, QByteArray(18'000, ',')),
                                     scratch.folder(u"Photos"_s)});
    // Files are taken in after the call returns, so the batch is awaited first, and then the
    // layout is left to settle.
    ASSERT_TRUE(eventually([&] { return !window.home().batch.urls.isEmpty(); }));
    settle();
    takePicture(&window, u"home-one-file"_s);
}

SCENE(Home, DamagedDraftLink)
{
    Shown window;
    Opening::open({u"parvalo://draft?r=damaged&from=claude-ai"_s}, &window);
    settle();
    takePicture(&window, u"home-draft-alert"_s);
}

SCENE(Home, DraftLink)
{
    Shown window;
    const Recipe drafted(u"Square product photos for the shop"_s, Job::image, {Op::pad, Op::webp});
    const QString note = u"I used a white square so that the shop's grid lines up, and WebP to keep the pages light. "
                         u"Change the size to match your theme, and add a JPEG step if your shop can't show WebP."_s;
    // The link is built by the same Bridge that defines its format, so recipe, sender and note
    // travel through a real link.
    Opening::open({Bridge::link(drafted, u"claude-ai"_s, note)}, &window);
    // The sender's id appears as a readable name in this text, which serves as the sign that the
    // draft has arrived.
    ASSERT_TRUE(eventually([&] { return !texts(&window).filter(u"Drafted by Claude."_s).isEmpty(); }));
    settle();
    takePicture(&window, u"home-draft"_s);
}

SCENE(Home, JobsAndHistory)
{
    JobCenter& jobs = JobCenter::shared();
    const Scratch results;
    results.write(u"a.pdf"_s, QByteArray(230'000, 'x'));
    const JobCenter::Record record{u"Merge PDFs"_s, Job::pdf, {u"a"_s, u"b"_s}};
    // The only job in this scene with a record. Its work just returns the folder, and it captures
    // the scratch folder by reference, so it must have ended before the scene does.
    jobs.add(record.title, u"doc.on.doc"_s, 2, record, [&](const auto&) { return QStringList{results.path()}; });
    // The return type is spelled out because a body that only throws would otherwise be deduced as
    // void.
    jobs.add(u"Redact PDF"_s, u"eye.slash"_s, 1, {},
             [](const auto&) -> QStringList { throw Problem(u"Tickets.pdf: This PDF is locked."_s); });
    // Reports 2 of 5 and then idles. The loop has no exit of its own: only checkCancellation() can
    // end it, by throwing, so the job must be cancelled.
    jobs.add(u"Compress Video"_s, u"film"_s, 5, {}, [](const Engine::Progress& progress) -> QStringList {
        progress(2, u"Holiday.mov"_s);
        for (;; QThread::msleep(5))
            checkCancellation();
    });
    // Entries stand newest first, so this is the video job, and its 2 is the progress reported
    // above.
    ASSERT_TRUE(eventually([&] { return jobs.entries().first().done == 2; }));

    Shown window({940, 650});
    click(&window, u"Documents"_s);
    click(&window, u"Jobs"_s);
    takePicture(&window, u"home-jobs"_s);
    press(&window, u"Escape"_s);
    click(&window, u"History"_s);
    takePicture(&window, u"home-history"_s);
    // Without this the endless job would stay active, and the wait below could not succeed.
    jobs.cancel(jobs.entries().first().id);
    ASSERT_TRUE(eventually([&] { return jobs.active().isEmpty(); }));
    jobs.clearFinished();
}

SCENE(Home, JobsWaitingAndEnded)
{
    JobCenter& jobs = JobCenter::shared();
    // Captures nothing, so the same function can serve several jobs. Each lasts until it is
    // cancelled.
    const auto endless = [](const Engine::Progress& progress) -> QStringList {
        progress(0, u"Preparing"_s);
        for (;; QThread::msleep(5))
            checkCancellation();
    };
    jobs.add(u"Sign PDF"_s, u"signature"_s, 1, {}, [](const auto&) -> QStringList {
        throw Problem(u"Contract for the new office lease, final version.pdf — This PDF is locked. Enter its "
                      u"password and try again."_s);
    });
    // The failed job is left to end before the endless ones are added, so the list has an ended
    // entry from the start.
    ASSERT_TRUE(eventually([&] { return jobs.active().isEmpty(); }));
    jobs.add(u"Compress Video"_s, u"film.stack"_s, 0, {}, endless);
    jobs.add(u"Convert Images"_s, u"photo.on.rectangle.angled"_s, 12, {}, endless);
    // add() returns the job's id, so this one is cancelled at once, whether or not it had begun.
    jobs.cancel(jobs.add(u"Merge PDFs"_s, u"doc.on.doc"_s, 3, {}, endless));
    // Counting from the newest of the four, index 2 is the video job: Merge PDFs is 0, Convert
    // Images 1 and Sign PDF 3.
    ASSERT_TRUE(eventually([&] { return jobs.entries().at(2).state == JobCenter::Entry::State::running; }));

    Shown window({940, 650});
    click(&window, u"Jobs"_s);
    takePicture(&window, u"home-jobs-waiting"_s);
    press(&window, u"Escape"_s);
    // Cancels waiting jobs along with the running one, so that the second picture shows only ended
    // entries.
    for (const JobCenter::Entry& entry : jobs.active())
        jobs.cancel(entry.id);
    ASSERT_TRUE(eventually([&] { return jobs.active().isEmpty(); }));
    click(&window, u"Jobs"_s);
    takePicture(&window, u"home-jobs-ended"_s);
    jobs.clearFinished();
}

SCENE(Home, HistoryStates)
{
    const Scratch results;
    QList<ExportRecord> records;
    qint64 bytes = 1'000;
    for (const Job job : Job::allCases()) {
        // From 0 inputs, so that a card of each kind and of each wording is shown.
        records.append({.title = job.rawValue() + u" workflow"_s,
                        .job = job,
                        .count = records.size(),
                        .folder = results.path(),
                        .bytes = bytes});
        // Sizes run 1,000, 9,000, 81,000, 729,000 and so on, so that the cards show small and
        // large units.
        bytes *= 9;
    }
    records.first().title = u"A workflow whose title is far too long to stand beside its size and both buttons"_s;
    // Only a path is made here, not a folder, so revealing it later has to fail.
    records.last().folder = results.file(u"moved"_s);
    Settings::exports.set(ExportRecord::encode(records));

    Shown window({940, 650});
    click(&window, u"History"_s);
    takePicture(&window, u"history-cards"_s);
    const QList<QWidget*> reveal = findAll(&window, u"Reveal output folder"_s);
    // The last button belongs to the record with the missing folder. The message it brings up is
    // closed with OK before the scene goes on.
    click(reveal.last());
    takePicture(&window, u"history-unavailable"_s);
    click(&window, u"OK"_s);
    // The label with the ellipsis opens the question, and the one without it, clicked below,
    // confirms it.
    click(&window, u"Clear history…"_s);
    takePicture(&window, u"history-clearing"_s);
    click(&window, u"Clear history"_s);
    click(&window, u"Record exports"_s);
    takePicture(&window, u"history-off"_s);
}

} // namespace parvalo
