#include "support/widgets/Widgets.h"

#include "engine/ExportRecord.h"
#include "platform/base/Settings.h"
#include "support/Pictures.h"
#include "ui/app/HomeWindow.h"
#include "ui/app/WorkflowGrid.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Sheet.h"
#include "ui/shared/Favourites.h"

#include <QAccessible>

namespace parvalo {
namespace {

using testing::Contains;
using testing::Not;

class KeyboardJourney : public testing::Test {
protected:
    KeyboardJourney()
    {
        Settings::onboarded.set(true);
        window.resize(1050, 790);
        showWindow(&window);
    }

    QWidget* focused() const { return window.focusWidget(); }
    QString focus() const { return focusedName(&window); }
    Sheet* sheet() const { return Sheet::topmost(&window); }

    void chooseByKeys(const QStringList& files)
    {
        dialogs.willChoose(files);
        press(&window, u"⌘O"_s);
        ASSERT_TRUE(comesToShow(&window, u"Replace…"_s));
        settle();
    }
    static bool isInACard(const QWidget* widget)
    {
        for (const QWidget* above = widget; above; above = above->parentWidget()) {
            if (dynamic_cast<const WorkflowGrid*>(above))
                return true;
        }
        return false;
    }
    /// The names of the stops that Tab goes through from the focused control until one inside the grid.
    QStringList stopsToFirstCard()
    {
        QStringList stops;
        while (!isInACard(focused()) && stops.size() < 100) {
            press(&window, u"Tab"_s);
            stops.append(focus());
        }
        return stops;
    }

    const Scratch scratch;
    ScriptedDialogs dialogs;
    HomeWindow window{Screens::standard()};
};

TEST_F(KeyboardJourney, FromChoosingFilesToAResultTheKeyboardGoesWhereTheWorkIs)
{
    // What acts on photos comes first: the tool screens for them, then their workflows. Each panel is accepted with
    // Return in its path field, which hands the keyboard back to no window by itself.
    dialogs.asWindows();
    chooseByKeys({photo(u"coffee"), photo(u"astronaut")});
    EXPECT_EQ(keyboardName(), u"Convert Images"_s);
    const QStringList stops = stopsToFirstCard();
    EXPECT_EQ(stops.size(), 6) << stops.join(u", ").toStdString();
    EXPECT_EQ(stops.last(), u"Product squares"_s);

    press(&window, u"Return"_s);
    ASSERT_TRUE(eventually([&] { return sheet(); }));
    EXPECT_EQ(focus(), u"Workflow name"_s);

    const Announcements announcements;
    dialogs.willChoose({scratch.path()});
    press(&window, u"⌘Return"_s);
    ASSERT_TRUE(eventually([&] { return !ExportRecord::stored().isEmpty() && shows(sheet(), u"Export complete"_s); }));
    EXPECT_EQ(announcements.heard, QStringList{u"Export complete"_s});

    EXPECT_EQ(keyboardName(), Labels::showInFinder);
}

TEST_F(KeyboardJourney, FromTheTopTheCategoriesAreOneStopOnTheWayToTheFirstCard)
{
    chooseByKeys({photo(u"coffee")});
    window.setFocus();
    const QStringList stops = stopsToFirstCard();
    // The menu, the categories, the search and its two buttons, the title row's four, the card's two, the describe
    // box with its four examples, the six tool screens for photos, and the card.
    EXPECT_EQ(stops.size(), 23) << stops.join(u", ").toStdString();
    EXPECT_EQ(stops.mid(0, 3), (QStringList{u"Parvalo"_s, Category::all, u"Find a tool"_s}));
}

TEST_F(KeyboardJourney, FilesOfSeveralKindsAreNarrowedFirst)
{
    chooseByKeys({photo(u"coffee"), scratch.write(u"notes.txt"_s, "Notes")});
    EXPECT_EQ(focus(), u"All (2)"_s);
}

TEST_F(KeyboardJourney, TheCategoriesAreOneStopAndEachCardWithItsStarIsOne)
{
    // From the top of the window: the application's menu, then the categories at the chosen one.
    press(&window, u"Tab"_s);
    press(&window, u"Tab"_s);
    EXPECT_EQ(focus(), Category::all);
    press(&window, u"Right"_s);
    press(&window, u"Right"_s);
    EXPECT_EQ(focus(), u"PDF"_s);
    press(&window, u"Left"_s);
    press(&window, u"Return"_s);
    EXPECT_TRUE(comesToShow(&window, u"Images workflows"_s));
    press(&window, u"Tab"_s);
    EXPECT_EQ(focus(), u"Find a tool"_s);
    press(&window, u"⇧Tab"_s);
    EXPECT_EQ(focus(), u"Images"_s);
    // The chosen category reads checked, since only its surface and its title show it.
    QAccessibleInterface* chosen = QAccessible::queryAccessibleInterface(focused());
    EXPECT_TRUE(chosen->state().checkable && chosen->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(find(&window, Category::all))->state().checked);

    const QStringList stops = stopsToFirstCard();
    EXPECT_THAT(stops, Not(Contains(Labels::addToFavourites)));
    const QString first = focus();
    press(&window, u"Tab"_s);
    EXPECT_TRUE(isInACard(focused()));
    EXPECT_NE(focus(), Labels::addToFavourites);

    press(&window, u"⇧Tab"_s);
    press(&window, u"Right"_s);
    EXPECT_EQ(focus(), Labels::addToFavourites);
    press(&window, u"Space"_s);
    EXPECT_TRUE(Pins::stored().contains(first));
    press(&window, u"Left"_s);
    EXPECT_EQ(focus(), first);
}

} // namespace
} // namespace parvalo
