/*
 * Follows the first-run guide from its welcome to its end and back again from the settings, then
 * goes through tiles of the capture page. The window isn't opened by the fixture's constructor but
 * by start(), because the onboarded setting decides whether the guide comes up and a test may have
 * to set it first.
 */
#include "support/widgets/Widgets.h"

#include "platform/base/Settings.h"
#include "support/Pictures.h"
#include "ui/app/HomeWindow.h"
#include "ui/capture/CaptureBento.h"
#include "ui/kit/Button.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Sheet.h"
#include "ui/settings/SettingsView.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Windows.h"

#include <QAccessible>

namespace parvalo {
namespace {

class FirstRun : public testing::Test {
protected:
    // The guide is the application's, not the window's: one left up would show in the next test's window.
    ~FirstRun() override { Setup::shared().setShowing(false); }

    void start()
    {
        window.emplace(Screens::standard());
        window->bringForward();
        showWindow(&*window);
    }

    Sheet* sheet() const { return Sheet::topmost(&*window); }

    ScriptedDialogs dialogs;
    std::optional<HomeWindow> window;
};

TEST_F(FirstRun, TheGuideShowsOnceAndAgainFromAbout)
{
    start();
    ASSERT_TRUE(comesToShow(&*window, "Welcome to Parvalo"));
    EXPECT_EQ(focusedName(&*window), "Welcome to Parvalo");
    const auto checked = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->state().checked; };
    // Listens from here on, so whatever the opening of the guide announced doesn't count, and one
    // step forward must be announced once.
    const Announcements announcements;
    click(sheet(), "Continue");
    EXPECT_EQ(announcements.heard.size(), 1);
    click(sheet(), "Merge PDFs");
    // The pin is stored at the click, before the guide is finished.
    EXPECT_EQ(Pins::stored(), QSet<QString>{"screen:mergePDFs"});
    EXPECT_TRUE(checked(find<Tile>(sheet(), "Merge PDFs")));
    click(sheet(), "Continue");
    // Going forward isn't finishing: the setting stays false until "Get started", after which a
    // new window shows no sheet.
    EXPECT_FALSE(Settings::onboarded.value());
    click(sheet(), "Get started");
    start();
    EXPECT_EQ(sheet(), nullptr);

    Settings::onboarded.set(false);
    SettingsView settings;
    showWindow(&settings);
    click(&settings, "About");
    EXPECT_TRUE(checked(find<Tile>(&settings, "About")));
    EXPECT_FALSE(checked(find<Tile>(&settings, "General")));
    click(&settings, "Show the guide");
    // The guide asked for in the settings window comes up over the home window, so it is skipped
    // there.
    click(&*window, "Skip");
    EXPECT_TRUE(Settings::onboarded.value());
}

TEST_F(FirstRun, EveryTileOfTheCapturePageLeadsSomewhere)
{
    Settings::onboarded.set(true);
    start();
    type(&*window, "Find a tool", "record screen");
    EXPECT_FALSE(shows(&*window, "Record Screen"));
    click(&*window, "Capture");
    EXPECT_TRUE(comesToShow(&*window, "This version doesn’t record the screen or your voice."));

    const auto choose = [&](const QString& tile) {
        // Queued before the click, because a panel that finds no answer is cancelled.
        dialogs.willChoose({photo(u"coffee")});
        click(&*window, tile);
        ASSERT_TRUE(eventually([&] { return sheet(); }));
    };
    choose("Annotate Screenshot");
    EXPECT_TRUE(comesToShow(sheet(), "Save a copy"));
    // Without this the wait in the next call would be met by the old sheet.
    sheet()->dismiss();
    choose("Capture Text");
    EXPECT_EQ(window->home().screen, ToolScreen::extractText);
    EXPECT_EQ(window->home().handed, QStringList{photo(u"coffee")});
    sheet()->dismiss();
    choose("Scan with iPhone");
    EXPECT_EQ(window->home().screen, ToolScreen::scanDocument);
    sheet()->dismiss();

    // The first colour is taken again at the end, so the list must move it to the front instead of
    // holding it twice: #3988ED, then #000000.
    for (const char* colour : {"#3988ed", "#000000", "#3988ed"})
        CaptureBento::take(QColor(colour));
    settle();
    EXPECT_EQ(Clipboard::text(), "#3988ED");
    EXPECT_EQ(texts(&*window).filter("#"), (QStringList{"#3988ED", "#000000"}));
}

} // namespace
} // namespace parvalo
