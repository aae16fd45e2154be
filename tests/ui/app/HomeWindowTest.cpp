/*
 * Drives the home window through its pages, files, search, draft links, history and jobs. The
 * editor is replaced by a sheet that shows just a title and a note, so the tests look at the
 * window and at what it hands over. They act through visible controls, or call window.home() where
 * the way in doesn't matter, and compare what shows with what home() holds. Settings, the
 * clipboard, the job centre and the launcher lie outside the window, and the tests use them to
 * prepare a state or to read a result.
 */
#include "support/widgets/Widgets.h"

#include "engine/ExportRecord.h"
#include "engine/JobCenter.h"
#include "entry/DraftLink.h"
#include "model/OpCases.h"
#include "model/Pins.h"
#include "platform/base/Json.h"
#include "platform/base/Resources.h"
#include "platform/base/Settings.h"
#include "platform/desktop/Workspace.h"
#include "ui/app/HomeWindow.h"
#include "ui/app/Opening.h"
#include "ui/kit/Background.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Labels.h"
#include "ui/shared/CaptureAction.h"
#include "ui/shared/Launcher.h"

#include <QEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>

namespace parvalo {
namespace {

using testing::ElementsAre;

/// With an editor that only shows what it was given.
Screens withPlainEditor()
{
    Screens screens = Screens::standard();
    // Replaces the editor alone and leaves the other screens standard. Title and note get a label
    // each, so a test can look up "Editing Export WebP" as a whole name; without a note the second
    // label is empty.
    screens.editor = [](Home&, const Home::Editing& editing) {
        auto* sheet = new Sheet(400, 300);
        Column{Ui::label(u"Editing "_s + editing.recipe.title), Ui::label(editing.note.value_or(QString()))}.attachTo(
            sheet);
        return sheet;
    };
    return screens;
}

class HomeJourney : public testing::Test {
protected:
    HomeJourney()
    {
        // Members are built before this body runs, so the window already exists here. The setting
        // has to be in place before the window is shown.
        Settings::onboarded.set(true);
        window.resize(1050, 790);
        showWindow(&window);
    }

    const Scratch scratch;
    ScriptedDialogs dialogs;
    // Declared after the dialogs, so they are ready to answer before the window exists and are
    // still there while it is destroyed.
    HomeWindow window{withPlainEditor()};
    // The title holds tags and an ampersand, so finding it by its plain text also shows that they
    // are neither taken as markup nor dropped.
    const Recipe mine{u"R&D <b>shots</b>"_s, Job::image, {Op::png}};
};

TEST_F(HomeJourney, DroppedFilesAreGroupedNarrowedAndRefusedUnderTheEditor)
{
    const QStringList files{scratch.write(u"a.png"_s), scratch.write(u"b.jpg"_s), scratch.write(u"c.pdf"_s)};
    EXPECT_TRUE(dropFiles(find(&window, u"Find a tool"_s), files));
    ASSERT_TRUE(comesToShow(&window, u"All (3)"_s));
    // With a PDF among the files this image workflow isn't offered. It comes once the files are
    // narrowed to the two images.
    EXPECT_FALSE(shows(&window, u"Export WebP"_s));
    click(&window, u"New workflow"_s);
    EXPECT_THAT(menuItems(), ElementsAre(u"Files"_s, u"Checksums"_s));
    closeMenu();

    click(&window, u"Images (2)"_s);
    click(&window, u"Export WebP"_s);
    // Opened from the narrowed group, the editor gets a.png and b.jpg but not c.pdf.
    EXPECT_EQ(window.home().active.value().files, files.first(2));
    // While the editor is up, the window beneath takes neither a drop nor ⌘O, for which no panel
    // may open.
    EXPECT_FALSE(dropFiles(find(&window, u"Editing Export WebP"_s), files.last(1)));
    press(&window, u"⌘O"_s);
    EXPECT_EQ(dialogs.panels.size(), 0);

    press(&window, u"Escape"_s);
    // The content "a,b" makes the three bytes that the size must say, and the name has to show
    // with its tag and ampersand as they are.
    dialogs.willChoose({scratch.write(u"<i>x & y.csv"_s, "a,b")});
    press(&window, u"⌘O"_s);
    EXPECT_TRUE(comesToShow(&window, u"<i>x & y.csv"_s));
    EXPECT_TRUE(comesToShow(&window, u"CSV  ·  3 bytes"_s));
    click(&window, u"Clear"_s);
    EXPECT_TRUE(comesToShow(&window, u"Drop files anywhere"_s));
}

TEST_F(HomeJourney, AWindowOpenedAgainStartsAsNewUnlessItWasClosedOverASheet)
{
    // Makes the window differ from a new one in its category, its files and its error, so that the
    // reset is seen for each of them.
    click(&window, u"PDF"_s);
    window.home().intake(QStringList{scratch.write(u"a.png"_s)});
    ASSERT_TRUE(comesToShow(&window, u"a.png"_s));
    window.home().setError(u"Something went wrong."_s);
    window.close();
    window.bringForward();
    ASSERT_TRUE(comesToShow(&window, u"Drop files anywhere"_s));
    EXPECT_EQ(window.home().filter, Category::all);
    EXPECT_TRUE(window.home().batch.urls.isEmpty());
    EXPECT_FALSE(shows(&window, u"Something went wrong."_s));
    EXPECT_FALSE(shows(&window, u"a.png"_s));

    // With a sheet open at closing, the window must come back as it was, since starting anew would
    // lose what is being edited.
    window.home().present(readyMade(u"Export WebP"));
    ASSERT_TRUE(comesToShow(&window, u"Editing Export WebP"_s));
    window.close();
    window.bringForward();
    EXPECT_TRUE(comesToShow(&window, u"Editing Export WebP"_s));
}

TEST_F(HomeJourney, SearchesAndBrowsesFromTheKeyboard)
{
    press(&window, u"⌘F"_s);
    EXPECT_TRUE(find(&window, u"Find a tool"_s)->hasFocus());
    type(&window, u"Find a tool"_s, u"zqx"_s);
    EXPECT_TRUE(comesToShow(&window, u"Nothing called “zqx”"_s));
    EXPECT_TRUE(comesToShow(&window, u"0 found across everything"_s));

    type(&window, u"Find a tool"_s, u"export webp"_s);
    // Goes on until the focus is on the card, however many stops lie before it. The limit of 30
    // ends the loop when Tab doesn't lead there, and the test then fails at the missing editor.
    for (int presses = 0; presses < 30 && window.focusWidget()->accessibleName() != u"Export WebP"; ++presses)
        press(&window, u"Tab"_s);
    press(&window, u"Return"_s);
    EXPECT_TRUE(comesToShow(&window, u"Editing Export WebP"_s));
    press(&window, u"Escape"_s);

    press(&window, u"⌘F"_s);
    press(&window, u"⌘B"_s);
    // The button's name ends in the number of actions, which is asked for here so that the test
    // holds whatever number is offered.
    click(&window, u"Capture %1"_s.arg(CaptureAction::offered().size()));
    EXPECT_FALSE(shows(&window, u"Tools"_s));
    click(&window, u"Pick Colour"_s);
    // Choosing an action leaves the browsing list for the page of the action's category.
    EXPECT_EQ(window.home().filter, Category::capture);
    EXPECT_FALSE(shows(&window, u"All tools"_s));
}

/// Counts the paints of a window.
class Paints : public QObject {
public:
    explicit Paints(QWidget* window)
        : m_window(window)
    {
        // Qt removes the filter when this object is destroyed, so a counter made for one query
        // sees nothing of the next.
        window->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Adds 1 for a paint of the window itself and 0 for any other event. Returning false lets
        // the event go on, so the window still paints.
        count += watched == m_window && event->type() == QEvent::Paint;
        return false;
    }

private:
    QWidget* m_window;
};

TEST_F(HomeJourney, EachChangeOfTheSearchPaintsTheWindowOnce)
{
    // The search's warm-up draws in the midst of a change that meets it, which then paints twice.
    ASSERT_TRUE(eventually(Background::allIdle));
    // Lets paints that are still due happen before the counting starts.
    settle();
    // Covers letters typed on, such as "r" to "re", as well as a jump to another word, from "resi"
    // to "m". Either must come to one paint.
    for (const QString& query : {u"r"_s, u"re"_s, u"res"_s, u"resi"_s, u"m"_s, u"me"_s, u"merge pdf"_s}) {
        const Paints paints(&window);
        type(&window, u"Find a tool"_s, query);
        EXPECT_EQ(paints.count, 1) << query.toStdString();
    }
}

TEST_F(HomeJourney, AnotherCategoryOrOtherFilesStartTheColumnAtItsTop)
{
    // The window's own column is the one whose content runs longest.
    QScrollBar* column = nullptr;
    for (auto* view : window.findChildren<QScrollArea*>()) {
        if (!column || view->verticalScrollBar()->maximum() > column->maximum())
            column = view->verticalScrollBar();
    }
    const auto scrolledDown = [&] {
        settle();
        column->setValue(column->maximum());
        // A column that fits its view has a maximum of 0, so a true answer also proves that there
        // was something to scroll and that a later 0 is a real return to the top.
        return column->value() > 0;
    };

    click(&window, u"Images"_s);
    ASSERT_TRUE(scrolledDown());
    click(&window, u"PDF"_s);
    settle();
    EXPECT_EQ(column->value(), 0);

    ASSERT_TRUE(scrolledDown());
    window.home().intake(QStringList{scratch.write(u"a.png"_s)});
    ASSERT_TRUE(comesToShow(&window, u"a.png"_s));
    EXPECT_EQ(column->value(), 0);

    // Typing on changes the hits, not the page, and the person stays where they were reading.
    type(&window, u"Find a tool"_s, u"e"_s);
    ASSERT_TRUE(scrolledDown());
    const int scrolled = column->value();
    type(&window, u"Find a tool"_s, u"e "_s);
    settle();
    EXPECT_EQ(column->value(), scrolled);
}

TEST_F(HomeJourney, ADescriptionIsPreviewedAndBuilt)
{
    // A click on the example previews its steps and Return builds them. The "80%" of the sentence
    // ends as the number 80 in the WebP step.
    click(&window, u"resize to 1600 px and convert to WebP at 80%"_s);
    EXPECT_TRUE(comesToShow(&window, u"Resize · 1600 px"_s));
    press(&window, u"Return"_s);
    ASSERT_TRUE(eventually([&] { return Sheet::topmost(&window); }));
    EXPECT_EQ(window.home().active.value().recipe.number(Op::webp), 80);
}

TEST_F(HomeJourney, ADescriptionThatIsRefusedSaysSoOnce)
{
    type(&window, u"Describe a workflow"_s, u"zqx blorp"_s);
    // Taken from the preview itself, so the test doesn't depend on the wording.
    const QString refusal = window.home().glance().value().note;
    ASSERT_FALSE(refusal.isEmpty());
    EXPECT_TRUE(comesToShow(&window, refusal));
    press(&window, u"Return"_s);
    ASSERT_TRUE(eventually([&] { return !window.home().error.isEmpty(); }));
    EXPECT_EQ(window.home().error, refusal);
    settle();
    // The preview and the error now hold the same sentence, which must still show in one place.
    EXPECT_EQ(findAll(&window, refusal).size(), 1);
}

TEST_F(HomeJourney, AFailureShowsOnceOnEveryPage)
{
    // Text that is no workflow makes "Paste workflow" fail, and this sets the error that is then
    // looked for on one page after another and in the search.
    Clipboard::copy(u"not a workflow"_s);
    click(&window, u"Import"_s);
    chooseMenuItem(u"Paste workflow"_s);
    for (const char16_t* page :
         {u"All", u"PDF", u"Developer", u"Capture", u"AI", u"Saved", u"All tools and workflows"}) {
        click(&window, QString::fromUtf16(page));
        EXPECT_EQ(findAll(&window, window.home().error).size(), 1) << QString::fromUtf16(page);
    }
    type(&window, u"Find a tool"_s, u"json"_s);
    EXPECT_EQ(findAll(&window, window.home().error).size(), 1);
}

TEST_F(HomeJourney, OnlyASavedWorkflowCanBeRemovedFromSaved)
{
    window.home().save(mine);
    type(&window, u"Find a tool"_s, u"export webp"_s);
    openContextMenu(find(&window, u"Export WebP"_s));
    // A ready-made workflow can be made a favourite but has no entry for removal, unlike the saved
    // one further down.
    EXPECT_THAT(menuItems(), ElementsAre(u"Add to Favourites"_s));
    chooseMenuItem(u"Add to Favourites"_s);
    EXPECT_EQ(Pins::stored(), QSet{u"Export WebP"_s});

    click(&window, u"Clear search"_s);
    EXPECT_TRUE(comesToShow(&window, u"1 workflow"_s));
    openContextMenu(find(&window, mine.title));
    chooseMenuItem(u"Remove from Saved"_s);
    EXPECT_TRUE(comesToShow(&window, u"Save your first workflow"_s));
}

TEST_F(HomeJourney, AIIsMarkedWhenItCannotRunAndHiddenWhenSwitchedOff)
{
    click(&window, u"AI"_s);
    EXPECT_EQ(findAll(&window, u"Set up"_s).size(), 2);
    EXPECT_TRUE(comesToShow(&window, u"Needs Apple Intelligence or your own AI key"_s));
    const auto* card = find<Tile>(&window, u"Summarise text"_s);
    // The reason reaches a person with a pointer as a tool tip and one with a screen reader as a
    // description, so both are compared.
    EXPECT_EQ(card->toolTip(), u"Needs Apple Intelligence or your own AI key"_s);
    EXPECT_EQ(card->accessibleDescription(), u"Needs Apple Intelligence or your own AI key"_s);
    click(&window, u"All"_s);
    Settings::aiVisible.set(false);
    settle();
    EXPECT_FALSE(shows(&window, u"AI"_s));
}

TEST_F(HomeJourney, CopiesTheAssistantConfiguration)
{
    click(&window, u"Import"_s);
    chooseMenuItem(u"Copy MCP configuration"_s);
    const Json server = Json::parse(Clipboard::text())[u"mcpServers"][u"local-parvalo"];
    EXPECT_EQ(server[u"command"].string(), Resources::executable());
    EXPECT_EQ(server[u"args"].strings(), QStringList{u"--mcp"_s});
    // Pasted by hand into an assistant's settings, so it reads as written: the path as it is, the command first.
    const QString text = Clipboard::text();
    EXPECT_TRUE(text.contains(u"\"command\": \""_s + Resources::executable() + u'"')) << text;
    // Compared in the text, since the order of an object's keys has no meaning in parsed JSON.
    EXPECT_LT(text.indexOf(u"\"command\""), text.indexOf(u"\"args\""));
    EXPECT_TRUE(comesToShow(&window, u"MCP configuration copied"_s));
}

TEST_F(HomeJourney, ADraftLinkReplacesTheEditorAndABadOneGetsAnAlert)
{
    window.home().present(readyMade(u"Export WebP"));
    settle();
    // Two links in one call: the first is no draft and gets the alert, and this must not keep the
    // second from opening in place of the editor that is up.
    Opening::open({u"parvalo://elsewhere"_s, Bridge::link(mine, u"claude-ai"_s, u"For <b>you</b>"_s)}, &window);
    settle();
    EXPECT_FALSE(shows(&window, u"Editing Export WebP"_s));
    // The source's id shows as a readable name, and the note stands in quotes with its tags as
    // plain text.
    EXPECT_TRUE(comesToShow(&window, u"Drafted by Claude. Check the steps, add files and run. “For <b>you</b>”"_s));
    EXPECT_TRUE(window.home().active);
    ASSERT_TRUE(dialogs.hasShownAlerts(1));
    EXPECT_EQ(dialogs.alerts[0].title, u"Couldn't open this draft"_s);
    EXPECT_EQ(dialogs.alerts[0].text, u"This link isn't a workflow draft."_s);
}

TEST_F(HomeJourney, DraftsThatArriveTogetherEachShowInTheirTurn)
{
    for (const QString& title : {u"First"_s, u"Second"_s, u"Third"_s}) {
        Recipe drafted = mine;
        drafted.title = title;
        // Nothing is settled between these calls, so the drafts arrive while none has been closed,
        // and the later ones have to wait.
        Opening::open({Bridge::link(drafted, u"claude-ai"_s, {})}, &window);
    }
    settle();
    for (const QString& title : {u"First"_s, u"Second"_s, u"Third"_s}) {
        ASSERT_TRUE(window.home().active) << title;
        EXPECT_EQ(window.home().active->recipe.title, title);
        // Says directly that the editor has closed, which lets the next waiting draft in. After
        // the third nothing is active any more.
        window.home().editorClosed();
        settle();
    }
    EXPECT_FALSE(window.home().active);
    EXPECT_TRUE(dialogs.alerts.isEmpty());
}

TEST_F(HomeJourney, AFolderThatNothingCanShowIsGivenByItsPath)
{
    Settings::exports.set(ExportRecord::encode({{.title = u"Done"_s, .count = 1, .folder = scratch.path()}}));
    press(&window, u"⇧⌘H"_s);
    // Without a bus and without a program to open folders with, nothing on this desktop can show it.
    const auto restore = qScopeGuard([] { Workspace::openWith({}); });
    Workspace::openWith([](const QString&) { return false; });
    // Queued before the click that brings the alert. Pressing this button is what puts the path on
    // the clipboard.
    dialogs.willPress(u"Copy path"_s);
    click(&window, u"Reveal output folder"_s);
    ASSERT_TRUE(eventually([&] { return !dialogs.alerts.isEmpty(); }));
    ASSERT_EQ(dialogs.alerts.size(), 1);
    EXPECT_EQ(dialogs.alerts[0].title, u"The folder can’t be shown"_s);
    EXPECT_TRUE(dialogs.alerts[0].text.endsWith(u"\n"_s + scratch.path())) << dialogs.alerts[0].text;
    EXPECT_EQ(Clipboard::text(), scratch.path());
}

TEST_F(HomeJourney, AWorkflowAskedForWhileDraftsWaitShowsBeforeTheNextOfThem)
{
    for (const QString& title : {u"First"_s, u"Second"_s}) {
        Recipe drafted = mine;
        drafted.title = title;
        Opening::open({Bridge::link(drafted, u"claude-ai"_s, {})}, &window);
    }
    settle();
    Recipe asked = mine;
    asked.title = u"Asked for"_s;
    // "First" is on show and "Second" waits. The workflow asked for takes the place of "First",
    // and "Second" follows when it is closed.
    Launcher::shared().open({.recipe = asked});
    settle();
    for (const QString& title : {u"Asked for"_s, u"Second"_s}) {
        ASSERT_TRUE(window.home().active) << title;
        EXPECT_EQ(window.home().active->recipe.title, title);
        window.home().editorClosed();
        settle();
    }
    EXPECT_FALSE(window.home().active);
}

TEST_F(HomeJourney, TheHistoryForgetsOneRunOrAll)
{
    // This folder was not created, so revealing it has to end in an alert. The record stands
    // first, and the clicks on "Reveal output folder" and "Forget this entry" reach it before the
    // older one.
    const ExportRecord moved{.title = u"Moved"_s, .count = 1, .folder = scratch.file(u"gone"_s)};
    const ExportRecord older{.title = u"Older"_s, .count = 3, .folder = scratch.path()};
    Settings::exports.set(ExportRecord::encode({moved, older}));
    press(&window, u"⇧⌘H"_s);
    EXPECT_TRUE(eventually([] { return keyboardName() == u"Record exports"_s; })) << keyboardName().toStdString();
    const QStringList shown = texts(&window);
    for (const QString& inputs : {u" · 1 input"_s, u" · 3 inputs"_s})
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const QString& text) { return text.endsWith(inputs); })) << inputs;
    click(&window, u"Reveal output folder"_s);
    EXPECT_EQ(dialogs.alerts.value(0).title, u"Output folder unavailable"_s);
    click(&window, u"Forget this entry"_s);
    // No button is scripted yet, so the question is cancelled and the older record must stay.
    click(&window, u"Clear history…"_s);
    EXPECT_EQ(ExportRecord::stored(), QList{older});

    dialogs.willPress(u"Clear history"_s);
    click(&window, u"Clear history…"_s);
    click(&window, u"Record exports"_s);
    EXPECT_EQ(Settings::exports.stored(), QByteArray(""));
    EXPECT_TRUE(comesToShow(&window, u"Recording is off."_s));
    press(&window, u"Return"_s);
    EXPECT_FALSE(window.home().history);
}

TEST_F(HomeJourney, JobsAreCancelledAndClearedFromTheirPopover)
{
    EXPECT_FALSE(shows(&window, u"Jobs"_s));
    // The loop has no end of its own. A job leaves it through checkCancellation, so the test
    // decides when it stops, and no list is returned.
    const auto endless = [](const Engine::Progress&) -> QStringList {
        for (;; QThread::yieldCurrentThread())
            checkCancellation();
    };
    const auto categories = [&] { return find(&window, u"All"_s)->mapTo(&window, QPoint()); };
    // Remembered before there are jobs, since the button that comes with them must not push the
    // categories aside.
    const QPoint unmoved = categories();
    JobCenter::shared().add(u"Running"_s, u"film"_s, 1, {}, endless);
    // The first job doesn't end by itself, so this one stays waiting behind it, and with none
    // finished there is nothing to clear yet.
    JobCenter::shared().add(u"Waiting"_s, u"film"_s, 1, {}, endless);
    settle();
    EXPECT_EQ(categories(), unmoved);
    click(&window, u"Jobs"_s);
    EXPECT_TRUE(eventually([] { return keyboardName() == Labels::cancel; })) << keyboardName().toStdString();
    EXPECT_TRUE(comesToShow(&window, u"2"_s));
    EXPECT_FALSE(find(&window, u"Clear finished"_s)->isEnabled());

    // This reaches the waiting job, as the message shows. The second click stops the running one,
    // which takes a moment, so the test waits until no job is active.
    click(&window, u"Cancel"_s);
    EXPECT_TRUE(comesToShow(&window, u"Cancelled before it started."_s));
    click(&window, u"Cancel"_s);
    ASSERT_TRUE(eventually([] { return JobCenter::shared().active().isEmpty(); }));
    click(&window, u"Clear finished"_s);
    // The button goes away with the last job.
    EXPECT_FALSE(shows(&window, u"Jobs"_s));
}

} // namespace
} // namespace parvalo
