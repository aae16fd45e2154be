/*
 * Tests the menu bar's popover and the Pocket behind it: which workflows and tools are listed for
 * the files at hand, and how a run starts, reports, fails, is cancelled and is recorded. Most
 * tests drop files or script the answer of a file dialog, start a workflow by click or through
 * pocket.run, and wait until the pocket can run again. They then look at the message, the folder
 * and the stored exports. StatusDrop is tested apart from this, on a plain window that is sent
 * drag events.
 */
#include "support/widgets/Widgets.h"

#include "engine/ExportRecord.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "ui/menubar/PocketBar.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/menubar/StatusDrop.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"
#include "ui/shared/SavedWorkflows.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include <unistd.h>

namespace parvalo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuBar : public testing::Test {
protected:
    MenuBar()
    {
        bar.show();
        window = bar.popover();
        settle();
    }

    // Waits after the drop as well, so that what follows sees its outcome. Paths may be refused
    // and the wait still succeeds.
    void drop(const QStringList& paths)
    {
        EXPECT_TRUE(dropFiles(find(window, u"Choose files"_s), paths));
        finish();
    }
    // canRun() tells that the pocket is idle, not that it has files or that the last run went
    // well. It must come true again after a success, a failure, a cancelled run and a refused
    // folder alike.
    void finish()
    {
        EXPECT_TRUE(eventually([&] { return pocket.canRun(); }));
    }
    // Replaces the whole list of saved workflows and doesn't add to it.
    void save(const Recipe& recipe)
    {
        SavedWorkflows::update([&](QList<Recipe>& saved) { saved = {recipe}; });
        settle();
    }
    /// A file that takes minutes to hash, and no room on the disk.
    QString endlessFile()
    {
        const QString path = folder.write(u"endless.bin"_s);
        // truncate sets the length without writing any data, and the gap reads as zeros.
        EXPECT_EQ(::truncate(qPrintable(path), 200'000'000'000), 0);
        return path;
    }

    const Recipe tidy{u"Tidy"_s, Job::text, {Op::trim}};
    // The iterator is dereferenced unchecked, so the ready-made workflows must include one whose
    // job is Job::hash.
    const Recipe checksums = *std::ranges::find(Recipe::defaults(), Job(Job::hash), &Recipe::job);
    const Scratch folder;
    ScriptedDialogs dialogs;
    PocketBar bar;
    // Refers into bar, so it has to be declared after it.
    Pocket& pocket = bar.pocket;
    QWidget* window;
};

TEST_F(MenuBar, FillsEightRowsButOffersAtLeastThreeWorkflows)
{
    // The four numbers are, in order, starred tools, starred workflows, tools that match, and the
    // remaining workflows on offer.
    const auto counts = [&] {
        const Pocket::Lists lists = pocket.lists();
        return QList{lists.starredTools.size(), lists.starredWorkflows.size(), lists.matchingTools.size(),
                     lists.choices.size()};
    };
    EXPECT_THAT(counts(), ElementsAre(0, 0, 0, 8));
    EXPECT_TRUE(comesToShow(window, u"READY-MADE"_s));

    click(find(window, u"Web images"_s), u"Add to Favourites"_s);
    Favourites::toggle(u"Combine PDFs"_s);
    for (const Utility tool : Utility::allCases().mid(0, 4))
        Favourites::toggle(Favourites::id(tool));
    // Four tools and two workflows are starred, which leaves two of the eight rows. The minimum of
    // three wins, so nine rows are shown.
    EXPECT_THAT(counts(), ElementsAre(4, 2, 0, 3));
    settle();
    EXPECT_TRUE(comesToShow(window, u"FAVOURITES"_s));
    EXPECT_EQ(pocket.lists().choices.first().title, u"Product squares"_s);

    // Filtering by images leaves one starred workflow and no tools, so seven others fill the eight
    // rows. The second click on the same button takes the filter off.
    click(window, u"Images"_s);
    EXPECT_THAT(counts(), ElementsAre(0, 1, 0, 7));
    EXPECT_TRUE(comesToShow(window, u"IMAGES"_s));
    click(window, u"Images"_s);
    // A blank is a search and not an empty field: it matches each tool, the favourites are no
    // longer listed apart, and the workflows fall back to their minimum of three.
    type(window, u"Find a workflow or tool"_s, u" "_s);
    EXPECT_THAT(counts(), ElementsAre(0, 0, qsizetype(Utility::count), 3));
    type(window, u"Find a workflow or tool"_s, u"qqq"_s);
    EXPECT_TRUE(comesToShow(window, u"No workflow matches."_s));

    type(window, u"Find a workflow or tool"_s, u"lorem"_s);
    click(window, u"Open"_s);
    // The tool opens in the shared panel, which outlives this test and so has to be hidden.
    EXPECT_TRUE(comesToShow(QuickPanel::shared().window(), u"Lorem ipsum"_s));
    QuickPanel::shared().hide();
}

TEST_F(MenuBar, DescribesItsFilesAndOffersWhatSuitsThem)
{
    drop({folder.write(u"a.jpg"_s), folder.write(u"b.jpg"_s)});
    EXPECT_TRUE(comesToShow(window, u"Images. Pick a workflow to run."_s));
    EXPECT_TRUE(comesToShow(window, u"FOR THESE FILES"_s));
    EXPECT_EQ(pocket.job, Job(Job::image));

    drop({folder.file(u"a.jpg"_s), folder.write(u"c.pdf"_s)});
    EXPECT_TRUE(comesToShow(window, u"Mixed files. Pick a workflow to run."_s));
    // Files of different kinds leave just the workflows whose job is files or hash.
    for (const Recipe& each : pocket.lists().choices)
        EXPECT_TRUE(each.job == Job::files || each.job == Job::hash) << each.title;
    click(window, u"Clear files"_s);
    EXPECT_TRUE(comesToShow(window, u"Drop files here"_s));

    drop({folder.path()});
    EXPECT_TRUE(comesToShow(window, u"Choose regular files, not folders."_s));
}

TEST_F(MenuBar, RunsWithProgressBesideTheFilesAndRemembersIt)
{
    // The workflow is saved with one pipeline and then again with another. The run must use the
    // second, which the trimmed "a" in the result proves.
    save(Recipe(u"Tidy"_s, Job::text, {Op::stats}));
    Recipe edited = SavedWorkflows::all().first();
    edited.pipeline = tidy.pipeline;
    save(edited);
    // The second name contains a place marker of QString::arg. It must come through the progress
    // text unchanged and not be filled in.
    drop({folder.write(u"a.txt"_s, " a "), folder.write(u"%1.txt"_s, " b ")});
    QStringList progress;
    QObject::connect(&pocket, &Pocket::statusChanged, window, [&] { progress.append(pocket.running.value_or(u""_s)); });
    click(find(window, u"Tidy"_s), u"Run on these files"_s);
    // Closing the popover must not stop the run or lose its result, which is there when the
    // popover is shown again.
    bar.close();
    finish();
    bar.show();

    // A step is reported before the first file, one for each file and one for finishing. The empty
    // string at the end stands for running having no value any more.
    EXPECT_THAT(progress, ElementsAre(u"Preparing…"_s, u"1 of 2 · a.txt"_s, u"2 of 2 · %1.txt"_s,
                                      u"2 of 2 · Finalising"_s, QString()));
    ASSERT_TRUE(pocket.done);
    EXPECT_EQ(Path::parent(*pocket.done), folder.path());
    EXPECT_EQ(Files::read(Path::join(*pocket.done, u"a.txt"_s)).trimmed(), "a");
    EXPECT_TRUE(comesToShow(window, u"Saved to "_s + Path::name(*pocket.done)));
    const QList<ExportRecord> history = ExportRecord::stored();
    ASSERT_EQ(history.size(), 1);
    // Two files were read, each of three bytes (" a " and " b "), hence a count of 2 and an input
    // of 6.
    EXPECT_EQ(std::tie(history[0].title, history[0].count, history[0].folder, history[0].input),
              std::make_tuple(u"Tidy"_s, 2, *pocket.done, 6));
}

TEST_F(MenuBar, AsksForFilesWhenItHasNoneAndSaysWhatWentWrong)
{
    // No answer is scripted, so the panel yields no files. That isn't an error, and no message may
    // appear.
    pocket.run(tidy, window);
    EXPECT_EQ(dialogs.panels.last().message, u"Choose files. Your originals are preserved."_s);
    EXPECT_EQ(pocket.message, QString());

    dialogs.willChoose({folder.write(u"a.pdf"_s)});
    pocket.run(tidy, window);
    finish();
    EXPECT_TRUE(comesToShow(window, u"Tidy works with Text files."_s));

    // The pocket asks for files only when it has none, so the unsuitable ones must go before the
    // next answer can be used.
    pocket.clearFiles();
    // These three bytes aren't valid UTF-8, so reading the file as text fails. The failed run must
    // leave neither a results folder nor a record.
    dialogs.willChoose({folder.file(u"a.pdf"_s), folder.write(u"bad.txt"_s, "\xff\xfe\xfd")});
    pocket.run(tidy, window);
    finish();
    EXPECT_TRUE(pocket.message.contains(u"bad.txt")) << pocket.message;
    EXPECT_THAT(contentsOf(folder.path()), ElementsAre(u"a.pdf"_s, u"bad.txt"_s));
    EXPECT_THAT(ExportRecord::stored(), IsEmpty());
}

TEST_F(MenuBar, TheEndOfARunIsAnnouncedWhileThePopoverIsOpen)
{
    drop({folder.write(u"a.txt"_s, " a ")});
    // Listening begins after the drop, so that just what the run itself says is counted. Comparing
    // the whole list also catches a message spoken twice.
    const Announcements finishing;
    pocket.run(tidy, window);
    finish();
    ASSERT_TRUE(pocket.done);
    EXPECT_EQ(finishing.heard, QStringList{u"Saved to "_s + Path::name(*pocket.done)});

    drop({folder.write(u"bad.txt"_s, "\xff\xfe\xfd")});
    const Announcements failing;
    pocket.run(tidy, window);
    finish();
    EXPECT_EQ(failing.heard, QStringList{pocket.message});
    EXPECT_TRUE(pocket.message.contains(u"bad.txt")) << pocket.message;

    drop({endlessFile()});
    // The file takes minutes to hash, so the run is still going when Cancel is clicked.
    const Announcements cancelling;
    pocket.run(checksums, window);
    click(window, u"Cancel"_s);
    finish();
    EXPECT_EQ(cancelling.heard, QStringList{u"Cancelled. No files exported."_s});
}

TEST_F(MenuBar, CancellingOrQuittingLeavesNothingBehind)
{
    drop({endlessFile()});
    pocket.run(checksums, window);
    EXPECT_FALSE(find(window, u"Run on these files"_s)->isEnabled());
    click(window, u"Cancel"_s);
    finish();
    EXPECT_TRUE(comesToShow(window, u"Cancelled. No files exported."_s));

    pocket.run(checksums, window);
    // Waits for a second entry beside the endless file, the beginnings of a result. Without that
    // there would be nothing to clean up, and the check after finishAll() would pass for the wrong
    // reason.
    ASSERT_TRUE(eventually([&] { return Files::list(folder.path()).size() == 2; }));
    Background::finishAll();
    EXPECT_THAT(contentsOf(folder.path()), ElementsAre(u"endless.bin"_s));
    EXPECT_THAT(ExportRecord::stored(), IsEmpty());
}

TEST_F(MenuBar, LeavesPasswordsAndAIToTheEditor)
{
    // Receives the workflows that the pocket doesn't run itself, so it has to exist before
    // pocket.run is called.
    const Home home;
    const QString file = folder.write(u"a.pdf"_s);
    drop({file});
    // One recipe protects a PDF and the other is a ready-made PDF workflow that uses AI. Both must
    // go to Home together with the files, with no run begun. Home keeps the first one during the
    // second turn, so the title is compared each time.
    for (const Recipe& recipe :
         {Recipe(u"Lock"_s, Job::pdf, {Op::protect}), *std::ranges::find_if(Recipe::defaults(), [](const Recipe& each) {
              return each.usesAI() && each.job == Job::pdf;
          })}) {
        pocket.run(recipe, window);
        EXPECT_FALSE(pocket.running);
        ASSERT_TRUE(home.active);
        EXPECT_EQ(home.active->recipe.title, recipe.title);
        EXPECT_THAT(home.active->files, ElementsAre(file));
    }
}

TEST(StatusDrop, TakesOnlyCopiesOfFilesAndOpensUnderADragThatRests)
{
    TestWindow item;
    QStringList calls;
    new StatusDrop(&item, {.highlight = [&](bool on) { calls.append(on ? u"on"_s : u"off"_s); },
                           .reveal = [&] { calls.append(u"reveal"_s); },
                           .receive = [&](const QList<QUrl>& files) { calls.append(files.first().path()); }});
    // The events only point to this object, so it must outlive each of them. Its contents are
    // changed between the calls.
    QMimeData content;
    const auto enter = [&](Qt::DropActions offered) {
        // Shift usually makes a drag propose a move. A result of CopyAction therefore shows that
        // the handler chose the copy itself.
        QDragEnterEvent event({}, offered, &content, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(&item, &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    };
    // Three refusals: an address that isn't a local file, a file whose source offers no copy, and
    // plain text. None of them may reach a callback.
    content.setUrls({QUrl(u"https://example.com/a"_s)});
    EXPECT_EQ(enter(Qt::CopyAction), Qt::IgnoreAction);
    content.setUrls({QUrl::fromLocalFile(u"/a"_s)});
    EXPECT_EQ(enter(Qt::MoveAction | Qt::LinkAction), Qt::IgnoreAction);
    EXPECT_FALSE(dropText(&item, u"words"_s));
    EXPECT_THAT(calls, IsEmpty());

    EXPECT_EQ(enter(Qt::MoveAction | Qt::CopyAction), Qt::CopyAction);
    EXPECT_TRUE(eventually([&] { return calls.endsWith(u"reveal"_s); }));
    EXPECT_TRUE(dropFiles(&item, {u"/b"_s}));
    // The first enter gives "on", and resting there gives "reveal". dropFiles enters once more,
    // hence the second "on". The highlight goes off before the files are handed over.
    EXPECT_THAT(calls, ElementsAre(u"on"_s, u"reveal"_s, u"on"_s, u"off"_s, u"/b"_s));
}

} // namespace
} // namespace parvalo
