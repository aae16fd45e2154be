/*
 * Checks how sheets, popovers, lists and dialogs share the keyboard with the window beneath them.
 * Tests stack them on a window, press keys, and compare the actions heard or the sheet left on
 * top. When everything is closed, the focus and the enabled state of the window's controls must be
 * as before. Dialog answers arrive through callbacks, and panels can be answered from a script.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Keys.h"
#include "ui/kit/Kit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest/qtestkeyboard.h>

namespace parvalo {
namespace {

Sheet* sheetWith(const Stack& content, int width = 400, int height = 300)
{
    auto* sheet = new Sheet(width, height);
    content.attachTo(sheet);
    return sheet;
}

TEST(Sheet, OnlyTheTopmostTakesKeysAndTheWindowComesBackAsItWas)
{
    QStringList heard;
    // The word is copied into the returned callback, because the string passed in does not outlive
    // this call.
    const auto hear = [&](const QString& word) { return [&heard, word] { heard.append(word); }; };
    TextField* search = Ui::field(u"Search"_s);
    Button* disabled = Ui::button(u"Off"_s)->enabled(false);
    TestWindow window(Column{search, disabled, Ui::button(u"Browse"_s, hear(u"browse"_s))->shortcut(u"⌘B"_s)});
    search->setFocus();

    // The guarded pointer turns null when the sheet is deleted, which is checked at the end.
    const QPointer lower = window.present(sheetWith(Row{Ui::button(u"Run"_s, hear(u"run"_s))->defaultAction()}));
    window.present(sheetWith(Row{Ui::button(u"Use"_s, hear(u"use"_s))->defaultAction()}));
    // The window's shortcut stays silent under the sheets. Return then presses “Use”, Escape
    // closes the upper sheet, and the second Return reaches “Run”.
    for (const QString& keys : {u"⌘B"_s, u"Return"_s, u"Escape"_s, u"Return"_s})
        press(&window, keys);
    lower->setDismissible(false);
    press(&window, u"Escape"_s);
    ASSERT_EQ(Sheet::topmost(&window), lower);

    window.present(sheetWith(Row{}))->onDismiss(&window, hear(u"closed"_s));
    // Dismissing the lower sheet closes the one above it too, which is why “closed” is heard
    // before the window's shortcut works again.
    lower->dismiss();
    press(&window, u"⌘B"_s);
    EXPECT_EQ(heard.join(u' '), u"use run closed browse"_s);
    EXPECT_TRUE(lower.isNull());
    EXPECT_TRUE(search->hasFocus());
    // A control that was off before the sheets came must not be switched on when the window is
    // given back.
    EXPECT_FALSE(disabled->isEnabled());
}

TEST(Sheet, ShrinksToAWindowThatCannotGrow)
{
    Button* done = Ui::button(u"Done"_s);
    TestWindow window({}, {700, 500});
    window.setFixedSize(700, 500);
    // The sheet asks for 980 by 660 in a window of 700 by 500. The scrolled part has to give way
    // so that the button below it stays within reach.
    window.present(sheetWith(Column{Ui::scroll((new Box)->fixedHeight(2000)), Row{Stretch{}, done}}, 980, 660));
    EXPECT_TRUE(window.rect().contains(done->mapTo(&window, done->rect().bottomRight())));
}

TEST(Sheet, APopoverTakesEscapeFromTheSheetUnderIt)
{
    bool cancelled = false;
    TestWindow window;
    Button* anchor = Ui::button(u"Back"_s, [&] { cancelled = true; })->cancelAction();
    // The anchor is the sheet's cancel button, so an Escape that slipped past the popover would be
    // noticed as a click.
    Sheet* sheet = window.present(sheetWith(Row{anchor}));
    Popover::show(anchor, 200, Column{Ui::field(u"Find"_s)});
    press(&window, u"Escape"_s);
    EXPECT_EQ(Sheet::topmost(&window), sheet);
    EXPECT_FALSE(cancelled);
}

TEST(Sheet, EscapeInAnOpenListClosesTheListAlone)
{
    bool cancelled = false;
    TestWindow window;
    Picker* side = Ui::picker({u"1024"_s, u"2048"_s}, 0, {})->named(u"Longest side"_s);
    Button* cancel = Ui::button(u"Cancel"_s, [&] { cancelled = true; })->cancelAction();
    Sheet* sheet = window.present(sheetWith(Row{side, cancel}));
    side->setFocus();
    press(&window, u"⌥Down"_s);
    ASSERT_TRUE(eventually([&] { return side->view()->isVisible(); }));
    // The key goes straight to the list's view, since the open list is what has to take it.
    QTest::keyClick(side->view(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(side->view()->isVisible());
    EXPECT_EQ(Sheet::topmost(&window), sheet);
    EXPECT_FALSE(cancelled);
    // With the list closed, the same key now reaches the cancel button.
    press(&window, u"Escape"_s);
    EXPECT_TRUE(cancelled);
}

TEST(Dialogs, APanelGivesTheKeyboardBackToItsWindowHoweverItIsAccepted)
{
    // Answered from a window of its own, accepted with Return in its path field, after which no window is active.
    ScriptedDialogs dialogs;
    dialogs.asWindows();
    QString chosen;
    TextField* field = Ui::field(u"Folder"_s);
    // The handler refers to the variable being initialised. This works because it is read on a
    // click, after the assignment.
    Button* choose = Ui::button(
        u"Choose…"_s, [&] { Dialogs::chooseFolder(choose, {}, [&](const QString& path) { chosen = path; }); });
    TestWindow window(Column{field, choose});
    const struct {
        QStringList answer;
        QString expected;
    } cases[] = {{{u"/tmp"_s}, u"/tmp"_s}, {{}, {}}};
    for (const auto& [answer, expected] : cases) {
        // Without this, the second case, which expects nothing, would still see the path from the
        // first.
        chosen.clear();
        choose->setFocus();
        dialogs.willChoose(answer);
        click(choose);
        EXPECT_TRUE(eventually([&] { return QApplication::activeWindow() == &window; }));
        EXPECT_EQ(keyboardName(), u"Choose…"_s);
        EXPECT_EQ(chosen, expected);
    }
}

TEST(Dialogs, AnAlertAnswersWithItsButtonAndEscapeWithTheLast)
{
    TestWindow window;
    QList<int> answers;
    const Alert alert{u"Send?"_s, {}, {u"Send"_s, u"Cancel"_s}};
    // Return answers with button 0, “Send”, and Escape with the last, button 1.
    for (const QString& keys : {u"Return"_s, u"Escape"_s}) {
        Dialogs::alert(&window, alert, [&](int button) { answers.append(button); });
        press(&window, keys);
    }
    EXPECT_EQ(answers, (QList{0, 1}));
}

TEST(Dialogs, APanelOffersTheFilesOfAKind)
{
    const auto patterns = [](Job job) { return FilePanel{.types = job.types()}.patterns(); };
    EXPECT_THAT(patterns(Job::image), testing::IsSupersetOf({u"*.jpg"_s, u"*.heic"_s, u"*.webp"_s}));
    EXPECT_THAT(patterns(Job::audio), testing::IsSupersetOf({u"*.mp3"_s, u"*.flac"_s, u"*.m4a"_s}));
    // For this job the list is exactly the one wildcard, while the kinds above may offer more
    // patterns than those named.
    EXPECT_EQ(patterns(Job::files), QStringList{u"*"_s});
}

} // namespace
} // namespace parvalo
