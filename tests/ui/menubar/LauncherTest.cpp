/*
 * Drives the launcher's panel with the key presses, clicks and clipboard contents a user would
 * produce, then checks what shows on screen and what arrives in Home. The fixture opens the shared
 * panel for a test and hides it afterwards, while Home is a new object for each test. Two tests
 * use a QuickSearch with no window to check the order and limits of its list. Effects that may
 * arrive later are awaited with eventually or comesToShow. A panel that has handed something over
 * or been closed reports a null window, so a test that goes on must call open() again first.
 */
#include "support/widgets/Widgets.h"

#include "model/OpCases.h"
#include "platform/base/Files.h"
#include "platform/base/Path.h"
#include "platform/base/Settings.h"
#include "ui/kit/Announce.h"
#include "ui/kit/Clipboard.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/menubar/QuickSearch.h"
#include "ui/menubar/SmartPaste.h"
#include "ui/shared/CaptureAction.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>

namespace parvalo {
namespace {

using testing::ElementsAre;

// The search field is found by this text, so a change of wording in the panel has to be made here
// too.
const QString field = u"Find a tool or paste JSON"_s;

// The panel is a singleton that outlives the test, hence the hide() in the destructor. Members are
// initialised before the constructor's body runs, so open() can already rely on home and panel.
class LauncherPanel : public testing::Test {
protected:
    LauncherPanel() { open(); }
    ~LauncherPanel() override { panel.hide(); }

    // Fetches the window again on each call, since panel.window() is null while the panel is
    // closed. Without a utility the panel shows its search field and list; with one it goes
    // straight to that utility.
    void open(std::optional<Utility> utility = {})
    {
        panel.show(utility);
        window = panel.window();
        settle();
    }
    QString query() const { return find<QLineEdit>(window, field)->text(); }
    // Goes through the real clipboard and the shortcut, so the panel itself decides whether the
    // text joins the query or becomes input. Whatever the clipboard held before is lost.
    void paste(const QString& text)
    {
        Clipboard::copy(text);
        press(window, u"⌘V"_s);
    }

    Home home;
    QuickPanel& panel = QuickPanel::shared();
    QWidget* window = nullptr;
};

// Reduces the list to its runs of equal kinds: targets with the indices 1, 1, 0, 0, 1 give 1, 0,
// 1. A kind that comes back later is therefore listed twice, which shows where one group
// interrupts another.
QList<size_t> kindsInOrder(const QList<QuickChoice>& choices)
{
    QList<size_t> kinds;
    for (const QuickChoice& choice : choices) {
        if (!kinds.endsWith(choice.target.index()))
            kinds.append(choice.target.index());
    }
    return kinds;
}

TEST(QuickSearch, ListsInOrderAndKeepsTheSelectionInsideTheList)
{
    // These have to follow the order of the alternatives in QuickChoice's target, because they are
    // compared with its index().
    enum Kind { utility, workflow, screen, capture };
    QuickSearch search([] {});
    // Before anything is typed there are just two kinds, with the utilities between two groups of
    // workflows.
    EXPECT_THAT(kindsInOrder(search.choices), ElementsAre(workflow, utility, workflow));
    EXPECT_EQ(search.choices.size(), 60 + qsizetype(Utility::count));
    EXPECT_EQ(search.choices[3].id, u"Password generator"_s);
    Favourites::toggle(u"Export WebP"_s);
    // The search must follow a newly starred workflow by itself, without another query. The change
    // may come after toggle() has returned, hence the wait.
    EXPECT_TRUE(eventually([&] { return search.choices.first().title == u"Export WebP"; }));

    // 511 characters are still searched for and, being blank, match everything, now with screens
    // and captures in front. With 512, further down, the list stays empty.
    search.setQuery(u" "_s.repeated(511));
    EXPECT_THAT(kindsInOrder(search.choices), ElementsAre(screen, capture, utility, workflow));
    EXPECT_EQ(search.choices.first().id, u"screen:compressVideo"_s);
    // The selection is held at both ends: -1 from row 0 stays at 0, and a jump of 1000 stops at
    // the last row, which is the sum of the four groups less one.
    search.moveSelection(-1);
    EXPECT_EQ(search.selection, 0);
    search.moveSelection(1000);
    EXPECT_EQ(search.selection,
              ToolScreen::shown().size() + CaptureAction::offered().size() + qsizetype(Utility::count) + 60 - 1);

    // With an empty list, moving and choosing must do nothing, and the selection rests at 0
    // although there is no row 0. Blank text isn't offered to the builder either, however long it
    // is.
    search.setQuery(u" "_s.repeated(512));
    search.moveSelection(1);
    search.chooseSelected();
    EXPECT_TRUE(search.choices.isEmpty());
    EXPECT_EQ(search.selection, 0);
    EXPECT_FALSE(search.offersBuild());
}

TEST(QuickSearch, ListsWhatIsTitledExactlyAsTypedFirst)
{
    // The space in front and the lower case check that matching ignores both. Misses are gathered
    // into one list, so a single failure names each workflow that came out wrong. Titles are
    // compared and not ids, so a choice of another kind with the same title also counts as found.
    QuickSearch search([] {});
    QStringList missed;
    for (const Recipe& workflow : Recipe::defaults()) {
        search.setQuery(u" "_s + workflow.title.toLower());
        if (search.choices.isEmpty() || search.choices.first().title.toLower() != workflow.title.toLower())
            missed.append(workflow.title + u" → "_s
                          + (search.choices.isEmpty() ? u"nothing"_s : search.choices.first().title));
    }
    EXPECT_EQ(missed, QStringList());
}

TEST_F(LauncherPanel, AShortLineJoinsTheQueryAndAnythingElseBecomesTheInput)
{
    type(window, field, u"web"_s);
    // The blanks around a short line are dropped before it joins what was typed: "web" and "  p "
    // make "webp".
    paste(u"  p "_s);
    EXPECT_EQ(query(), u"webp"_s);
    // Each letter here is an e followed by a combining accent, so 120 letters take 240 code units
    // and still join the query. The 121 precomposed letters below take fewer units, yet become
    // input. The limit of 120 is thus not a limit on QString::size().
    paste(u"e\u0301"_s.repeated(120));
    EXPECT_EQ(query().size(), 4 + 240);

    // Four ways to be input: too long, more than one line, JSON, and three parts divided by dots.
    // The bytes shown are those of the untrimmed UTF-8 text: " a\nb " counts 5 and the 121 letters
    // count 242.
    for (const QString& text : {u"é"_s.repeated(121), u" a\nb "_s, u"{}"_s, u"eyJ.."_s}) {
        paste(text);
        // A second paste must not replace the input that is already there, so the byte count stays
        // that of the first.
        paste(u"[\"ignored\"]"_s);
        EXPECT_TRUE(comesToShow(window, u"Pasted input · %1 bytes"_s.arg(text.toUtf8().size()))) << text;
        click(window, u"Clear"_s);
        EXPECT_EQ(query(), QString());
        EXPECT_EQ(window->focusWidget(), find(window, field));
    }

    Clipboard::copy(QString());
    click(window, u"Paste input"_s);
    EXPECT_TRUE(comesToShow(window, u"Clipboard contains no text."_s));
}

TEST_F(LauncherPanel, HandsASuggestedWorkflowOverWithThePastedText)
{
    // Tab leads to the button that pastes and Return presses it. A whole number gets Op::unixUTC
    // as its first suggestion, so Down is needed to reach Op::decimalHex. The leading space must
    // survive into the draft.
    Clipboard::copy(u" 255"_s);
    press(window, u"Tab"_s);
    press(window, u"Return"_s);
    press(window, u"Down"_s);
    press(window, u"Return"_s);
    ASSERT_TRUE(home.active);
    EXPECT_TRUE(home.active->recipe.has(Op::decimalHex));
    EXPECT_EQ(home.active->draft, u" 255"_s);
    EXPECT_FALSE(panel.window());

    open();
    type(window, field, u"[1,2]"_s);
    // With input in place, Return opens the selected suggestion even while Clear has the keyboard.
    // If it pressed Clear instead, the input would be gone. Home still holds the workflow from the
    // first half, so the recipe and draft are what prove that a new one arrived.
    find(window, u"Clear"_s)->setFocus();
    press(window, u"Return"_s);
    EXPECT_TRUE(home.active->recipe.has(Op::pretty));
    EXPECT_EQ(home.active->draft, u"[1,2]"_s);
}

TEST_F(LauncherPanel, HandsPlacesAndWorkflowsOverUnlessASheetIsUp)
{
    TestWindow main;
    Sheet* sheet = main.present(new Sheet(300, 200));
    open();
    // Nothing is typed yet, so this chooses the first row, which is a workflow. A screen is
    // refused with a different message, checked next.
    press(window, u"Return"_s);
    EXPECT_TRUE(comesToShow(window, u"Close the current editor or sheet before opening another workflow."_s));
    type(window, field, u"compress video"_s);
    press(window, u"Return"_s);
    EXPECT_TRUE(comesToShow(window, u"Close the current editor or sheet first."_s));
    EXPECT_FALSE(home.active);

    sheet->dismiss();
    // The refusal left the panel open with its query, so the same key succeeds once the sheet is
    // gone.
    press(window, u"Return"_s);
    EXPECT_TRUE(eventually([&] { return home.screen.has_value(); }));
    open();
    // Recording isn't among the captures offered here, so its name finds no row, while picking a
    // colour does.
    type(window, field, u"record screen"_s);
    EXPECT_FALSE(shows(window, u"Record Screen"_s));
    type(window, field, u"pick colour"_s);
    click(window, u"Pick Colour"_s);
    EXPECT_TRUE(eventually([&] { return home.filter == Category::capture; }));
}

TEST_F(LauncherPanel, BuildsAWorkflowFromWordsEvenAfterItHasClosed)
{
    // Words that match nothing and that the planner can't use. Counting the texts before and after
    // shows that one message was added, without depending on its wording.
    type(window, field, u"qqq zzz"_s);
    const qsizetype before = texts(window).size();
    click(window, u"Build a workflow from “qqq zzz”"_s);
    EXPECT_TRUE(eventually([&] { return texts(window).size() == before + 1; })); // The planner's message.
    EXPECT_FALSE(home.active);

    {
        // The search is destroyed at the end of this block, right after build() was called. The
        // workflow must reach Home all the same, so building must not depend on the object that
        // began it.
        QuickSearch search([] {});
        search.setQuery(u"resize to 1234 px and save as WebP"_s);
        search.build();
    }
    ASSERT_TRUE(eventually([&] { return home.active.has_value(); }));
    EXPECT_EQ(home.active->recipe.number(Op::resize), 1234);
}

TEST_F(LauncherPanel, BuildsAWorkflowByKeyboardAlone)
{
    type(window, field, u"resize to 1234 px"_s.leftJustified(512)); // Too long to be searched for.
    // Three Tabs lead from the field to the offer to build. Another control in between would
    // change that number.
    for (const QString& key : {u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Return"_s})
        press(window, key);
    ASSERT_TRUE(eventually([&] { return home.active.has_value(); }));
    EXPECT_EQ(home.active->recipe.number(Op::resize), 1234);
    EXPECT_FALSE(panel.window());
}

TEST_F(LauncherPanel, OpensAUtilityInPlaceAndStartsAfreshEachTime)
{
    type(window, field, u"json viewer"_s);
    press(window, u"Return"_s);
    // Width tells the two views apart: 720 for an open utility, 620 by 440 for the launcher.
    EXPECT_EQ(window->width(), 720);
    click(window, u"Back to launcher"_s);
    EXPECT_EQ(window->size(), QSize(620, 440));
    EXPECT_EQ(query(), QString());

    type(window, field, u"pdf"_s);
    // Escape closes the panel at once, even with a query typed, and the query isn't kept for the
    // next opening.
    press(window, u"Escape"_s);
    EXPECT_FALSE(panel.window());
    open();
    EXPECT_EQ(query(), QString());
}

TEST_F(LauncherPanel, EachMoveOfTheSelectionIsHeardAndTheSelectedRowSaysSo)
{
    // A second search given the same query supplies the expected titles, so the test doesn't
    // depend on what "json" finds. It needs three rows because rows 0 to 2 are visited.
    QuickSearch expected([] {});
    expected.setQuery(u"json"_s);
    ASSERT_GE(expected.choices.size(), 3);
    QStringList heard;
    // Moving the selection must send a focus event for the row, although the real keyboard focus
    // stays in the field, as the last line checks.
    Announce::setListener([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::Focus)
            heard.append(event.accessibleInterface()->text(QAccessible::Name));
    });
    const auto selected = [&](qsizetype index) {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(find(window, expected.choices[index].title));
        return row->role() == QAccessible::ListItem && row->state().selectable && row->state().selected;
    };
    type(window, field, u"json"_s);
    EXPECT_TRUE(selected(0));
    for (const QString& keys : {u"Down"_s, u"Down"_s, u"Up"_s})
        press(window, keys);
    // The listener holds a reference to the local list, so it has to be taken off before the test
    // ends. From row 0, Down, Down and Up are heard as rows 1, 2 and 1.
    Announce::setListener({});
    EXPECT_EQ(heard, (QStringList{expected.choices[1].title, expected.choices[2].title, expected.choices[1].title}));
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(0) || selected(2));
    EXPECT_EQ(window->focusWidget(), find(window, field));
}

TEST_F(LauncherPanel, SearchesForWhatAScreenReaderEnters)
{
    // Text entered by way of accessibility has to take the same two paths as typed text: JSON
    // becomes input, and words are searched for.
    typeAccessibly(window, field, u"[1,2]"_s);
    EXPECT_TRUE(comesToShow(window, u"Pasted input · 5 bytes"_s));
    click(window, u"Clear"_s);
    typeAccessibly(window, field, u"json viewer"_s);
    press(window, u"Return"_s);
    EXPECT_EQ(window->width(), 720);
}

TEST_F(LauncherPanel, StaysOpenForItsOwnFilePanelButNotForAnotherWindow)
{
    const Scratch folder;
    open(Utility::hash);
    click(window, u"Choose file…"_s);
    // The dialog is a child of the launcher's window. It must really be active before the wait
    // begins, or the wait would prove nothing.
    auto* files = window->findChild<QFileDialog*>();
    ASSERT_TRUE(files);
    ASSERT_TRUE(eventually([&] { return files->isActiveWindow(); }));
    // Long enough for the launcher to have looked several times at who has the keyboard.
    const QDeadlineTimer lingering(500);
    // The result isn't needed. The call lets half a second pass, after which the panel must still
    // be there to take the file.
    eventually([&] { return lingering.hasExpired(); });
    files->findChild<QLineEdit*>()->setText(folder.write(u"a.txt"_s, "abc"));
    // QFileDialog makes accept() protected, while it is public in QDialog. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog*>(files)->accept();
    EXPECT_TRUE(comesToShow(window, u"900150983cd24fb0d6963f7d28e17f72"_s));
    // The launcher must have the keyboard back before the other window opens, so that its closing
    // can be put down to that window.
    ASSERT_TRUE(eventually([&] { return QGuiApplication::focusWindow() == window->windowHandle(); }));

    const TestWindow other;
    EXPECT_TRUE(eventually([&] { return !panel.window(); }));
}

TEST_F(LauncherPanel, SaysWhenItsHotKeyIsOffOrUnavailable)
{
    panel.install();
    EXPECT_EQ(panel.shortcut(), u"Shortcut unavailable"_s); // There is no X server here.
    // The panel must notice a changed setting without being installed again.
    Settings::launcherShortcut.set(u"off"_s);
    EXPECT_TRUE(eventually([&] { return panel.shortcut() == u"Off"; }));
}

TEST_F(LauncherPanel, PastingAtHomeTakesFilesAndPicturesAndLeavesTextToTheLauncher)
{
    // The fixture has opened the panel. It is hidden so that the checks below can tell whether
    // pasting opened it.
    panel.hide();
    const Scratch folder;
    const QString file = folder.write(u"a.txt"_s);
    auto* copied = new QMimeData;
    copied->setUrls({QUrl::fromLocalFile(file)});
    // The clipboard takes ownership of the mime data, so it isn't deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);
    smartPaste(home);
    EXPECT_TRUE(eventually([&] { return home.batch.urls == QStringList{file}; }));

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Clipboard::copy(picture);
    smartPaste(home);
    ASSERT_TRUE(eventually([&] { return home.batch.groups.contains(Job::image); }));
    // A pasted picture becomes a file in the batch. Reading it back and comparing it with the
    // original shows that the saved format loses no pixels.
    EXPECT_EQ(QImage(home.batch.urls.first()), picture);
    EXPECT_TRUE(home.batch.urls.first().startsWith(qEnvironmentVariable("XDG_DATA_HOME") + u"/parvalo/pasted/"_s));
    EXPECT_FALSE(panel.window());

    Clipboard::copy(u"{}"_s);
    smartPaste(home);
    EXPECT_TRUE(comesToShow(window, u"Pasted input · 2 bytes"_s));
}

TEST_F(LauncherPanel, APastedPictureThatCantBeSavedLeavesTheBatchAndSaysSo)
{
    panel.hide();
    const QString pasted = qEnvironmentVariable("XDG_DATA_HOME") + u"/parvalo/pasted"_s;
    // A plain file where the folder belongs makes saving fail. An earlier test may have left the
    // real folder, so that goes first, and the parent must exist for the write to succeed. The
    // file is removed at the end so that later tests can have their folder again.
    Files::remove(pasted);
    Files::createFolders(Path::parent(pasted));
    Files::write(pasted, "not a folder");
    const QStringList before = home.batch.urls;

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    Clipboard::copy(picture);
    smartPaste(home);
    EXPECT_TRUE(eventually([&] { return home.error == u"The pasted image couldn’t be saved."_s; }));
    EXPECT_EQ(home.batch.urls, before);
    EXPECT_FALSE(panel.window());
    Files::remove(pasted);
}

} // namespace
} // namespace parvalo
