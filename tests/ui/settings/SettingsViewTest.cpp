/*
 * Tests the settings window by its visible controls and checks the stored settings, the favourites
 * and the shared launcher panel they act on. The fixture builds a SettingsView of its own and can
 * rebuild it to see what was kept. The last three tests use SettingsView::open instead, as they
 * are about the single shared window: how it closes, where the keyboard goes and which section it
 * shows.
 */
#include "support/widgets/Widgets.h"

#include "model/Brand.h"
#include "model/Pins.h"
#include "model/Preferences.h"
#include "platform/base/Settings.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Theme.h"
#include "ui/menubar/QuickPanel.h"
#include "ui/settings/SettingsView.h"

namespace parvalo {
namespace {

class SettingsWindow : public testing::Test {
protected:
    SettingsWindow() { reopen(); }

    // emplace destroys the old window before it builds the new one, so the new one can only show
    // what was stored.
    void reopen()
    {
        window.emplace();
        showWindow(&*window);
    }

    // Hides the free function press inside the fixture's tests: there it clicks a control by name,
    // while in the plain tests below press sends keys.
    void press(const QString& name) { click(&*window, name); }

    ScriptedDialogs dialogs;
    std::optional<SettingsView> window;
};

TEST_F(SettingsWindow, GeneralChoicesTakeEffectAtOnceAndAreKept)
{
    const Scratch scratch;
    const QString results = scratch.folder("Results");
    press("Light");
    EXPECT_FALSE(Theme::isDark());
    press("Beside originals");
    // The results go to the folder that holds the input, and the button for choosing another
    // folder is hidden.
    EXPECT_EQ(Preferences::destination({"/photos/a.jpg"}), "/photos");
    EXPECT_FALSE(shows(&*window, "Choose results folder…"));
    press("In one folder");
    dialogs.willChoose({results});
    press("Choose results folder…");
    EXPECT_EQ(Preferences::destination({"/photos/a.jpg"}), results);
    click(find<Toggle>(&*window, "Show results when a run finishes"));

    // The folder disappears while it is still the stored choice. The new window must say so, and
    // just once.
    Files::remove(results);
    reopen();
    // Segment 1 is "Light", chosen at the start. The switch was clicked once and is on, so it
    // begins switched off.
    EXPECT_EQ(find<Segmented>(&*window, "Theme")->current(), 1);
    EXPECT_TRUE(find<Toggle>(&*window, "Show results when a run finishes")->isOn());
    EXPECT_EQ(texts(&*window).filter("Results is missing, so each run asks.").size(), 1);
    // The theme outlives the window, so this leaves the tests that follow with the dark one.
    press("Dark");
}

TEST_F(SettingsWindow, QuickAccessKeepsAWayBackAndTellsWhetherTheShortcutWorks)
{
    QuickPanel::shared().install();
    press("Quick access");
    click(find<Toggle>(&*window, "Show in the Dock"));
    EXPECT_FALSE(Settings::dock.value());
    // The Dock icon is already off. Turning off the menu bar too would leave no way into the
    // program, so the Dock setting must come back on by itself.
    click(find<Toggle>(&*window, "Show in the menu bar"));
    EXPECT_FALSE(Settings::menuBarVisible.value());
    EXPECT_TRUE(Settings::dock.value());

    pick(&*window, "Launcher shortcut", "Off");
    EXPECT_EQ(QuickPanel::shared().shortcut(), "Off");
    pick(&*window, "Launcher shortcut", "⌥Space");
    EXPECT_EQ(Settings::launcherShortcut.value(), "optionSpace");
    EXPECT_EQ(texts(&*window).filter("Shortcut unavailable").size(), 1); // There is no X server here.

    press("Open the launcher");
    EXPECT_NE(QuickPanel::shared().window(), nullptr);
    QuickPanel::shared().hide();
}

TEST_F(SettingsWindow, FavouritesAreFoundStarredAndRemoved)
{
    press("Favourites");
    EXPECT_TRUE(comesToShow(&*window, "No favourites yet"));
    // One of each kind, as their ids differ: a screen and a tool get a prefix, while a workflow is
    // stored under its bare title.
    for (const char* name : {"Sign PDF", "JWT decoder", "Clean a CSV"}) {
        type(&*window, "Find a tool or workflow to add", name);
        press("Add to Favourites");
    }
    EXPECT_EQ(Pins::stored(), (QSet<QString>{"screen:signPDF", "tool:JWT decoder", "Clean a CSV"}));

    // Emptying the search brings back the list of favourites, with a button of the same name in
    // each row. The press that follows takes the first of them, Sign PDF.
    type(&*window, "Find a tool or workflow to add", "");
    EXPECT_EQ(findAll(&*window, "Remove from Favourites").size(), 3);
    press("Remove from Favourites");
    EXPECT_EQ(Pins::stored(), (QSet<QString>{"tool:JWT decoder", "Clean a CSV"}));
    EXPECT_EQ(findAll(&*window, "Remove from Favourites").size(), 2);
}

TEST_F(SettingsWindow, UpdatesOnlyTellTheVersion)
{
    press("About");
    press("Check for Updates…");
    // value(0) gives an empty alert if none was shown, so the test fails on the title and doesn't
    // crash.
    EXPECT_EQ(dialogs.alerts.value(0).title, "Parvalo " + Brand::version());
}

TEST_F(SettingsWindow, NoSectionReadsOutTheSignsOfKeys)
{
    for (const QString& section : SettingsView::sections()) {
        press(section);
        EXPECT_EQ(spokenSigns(&*window), QStringList()) << section;
    }
}

TEST(SettingsView, EscapeClosesItFromEveryControlOfEverySection)
{
    for (const QString& section : SettingsView::sections()) {
        // Samples how far the keyboard has moved into the section, from not at all to eleven
        // controls, as a control could keep Escape for itself.
        for (const int tabs : {0, 1, 2, 4, 7, 11}) {
            // Closing may delete the window. The QPointer then turns null, so both null and hidden
            // count as closed.
            const QPointer<SettingsView> window = SettingsView::open(section);
            showWindow(window);
            for (int tab = 0; tab < tabs; ++tab)
                press(window, u"Tab"_s);
            // Noted before Escape is pressed, because the window may be gone by the time the
            // failure message is written.
            const QString at = focusedName(window);
            press(window, u"Escape"_s);
            EXPECT_TRUE(eventually([&] { return window.isNull() || window->isHidden(); }))
                << section.toStdString() << " at " << at.toStdString();
            // Lets the closing finish, so that the next open() doesn't meet the old window.
            settle();
        }
    }
}

TEST(SettingsView, TheControlThatOpenedItHasTheKeyboardAgainOnceItCloses)
{
    // "Before" comes first so that a keyboard focus that merely falls back to the first control is
    // told apart from one that returns to the button used.
    TestWindow home(Column{Ui::button(u"Before"_s), Ui::button(u"Open settings"_s, [] { SettingsView::open(); })});
    for (const QString& keys : {u"Escape"_s, u"⌘W"_s}) {
        find(&home, u"Open settings"_s)->setFocus();
        press(&home, u"Return"_s);
        // Return has already opened the window. Calling open() without a section only fetches it.
        const QPointer<SettingsView> window = SettingsView::open();
        showWindow(window);
        press(window, u"Tab"_s);
        press(window, keys);
        ASSERT_TRUE(eventually([&] { return window.isNull() || window->isHidden(); })) << keys.toStdString();
        EXPECT_TRUE(eventually([] { return keyboardName() == u"Open settings"_s; }))
            << keys.toStdString() << ": " << keyboardName().toStdString();
        settle();
    }
}

TEST(SettingsView, ThereIsOneWindowWhichStaysOnItsSectionUnlessAnotherIsNamed)
{
    const QPointer<SettingsView> window = SettingsView::open("History");
    // Naming no section must neither make a second window nor leave History, whose empty list is
    // looked for next.
    EXPECT_EQ(SettingsView::open(), window);
    settle();
    EXPECT_TRUE(comesToShow(window, "No exports yet"));
    window->close();
    settle();
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace parvalo
