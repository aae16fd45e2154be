/*
 * Checks the home and category boards: what they show, and that their tiles ask Home to open the
 * right thing. The fixture puts one board at a time into a window, all made from the same Home. A
 * click leaves its trace in Home as a screen, utility or workflow, which opened() reads and clears
 * again. Recents, stars and past exports are kept outside the boards, so tests change them there
 * and see whether the boards follow.
 */
#include "support/widgets/Widgets.h"

#include "engine/ExportRecord.h"
#include "model/OpCases.h"
#include "model/ToolScreen.h"
#include "model/Utility.h"
#include "platform/base/Settings.h"
#include "ui/home/ArtPieces.h"
#include "ui/home/Boards.h"
#include "ui/home/BoardTiles.h"
#include "ui/home/Feature.h"
#include "ui/kit/Clipboard.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Theme.h"
#include "ui/shared/CaptureAction.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Home.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

class Board : public testing::Test {
protected:
    // emplace() destroys the window shown before, so keep no pointer into an earlier board across
    // a call.
    QWidget* show(QWidget* board)
    {
        window.emplace(Column{board}, QSize(1002, 1400));
        return board;
    }

    /// The title of what the home window was asked to open, which is closed again.
    QString opened()
    {
        const QString title = home.screen      ? home.screen->title()
                              : home.developer ? home.developer->rawValue()
                              : home.active    ? home.active->recipe.title
                                               : QString();
        // All three are closed, so that a click that opens nothing gives an empty title next time
        // and not the last one.
        home.screenClosed();
        home.utilityClosed();
        home.editorClosed();
        return title;
    }

    // Adds a run to the stored history. What input has over bytes is what the board counts as
    // saved.
    static void record(const QString& title, qint64 count, qint64 bytes, qint64 input)
    {
        const ExportRecord run{.title = title, .count = count, .folder = u"/results"_s, .bytes = bytes, .input = input};
        Settings::exports.set(run.inserting(Settings::exports.value()));
    }

    // Declared before the window and so destroyed after it, as the boards in the window are made
    // from it.
    Home home;
    std::optional<TestWindow> window;
};

TEST_F(Board, EverythingOnTheHomeBoardOpensWhatItShows)
{
    // A wide card shows nine entries, and a small one four chips.
    constexpr qsizetype onAWideCard = 9;
    constexpr qsizetype onASmallCard = 4;
    QWidget* board = show(Boards::widgetHome(home));
    // Counted and not written out, because the link names the rest: all image shortcuts less the
    // nine that the card lists.
    const qsizetype images = Shortcut::names(home, Job::image).size();
    const QHash<QString, QString> categories{{u"All images"_s, u"Images"_s},
                                             {u"%1 more"_s.arg(images - onAWideCard), u"Images"_s},
                                             {u"All csv"_s, u"CSV"_s},
                                             {u"All ›"_s, u"Developer"_s},
                                             {u"AI tools"_s, u"AI"_s}};
    for (const auto& [name, category] : categories.asKeyValueRange()) {
        click(board, name);
        EXPECT_EQ(home.filter, category);
        home.showCategory(Category::all);
    }
    // The board's own tiles, the last entry of the wide card of images, and the last chip that every card shows.
    QStringList titles{u"Compress Video"_s, u"Merge PDFs"_s, u"Batch Rename"_s, u"Convert Images"_s,
                       Shortcut::names(home, Job::image).at(onAWideCard - 1).title};
    for (const Job job : Kinds::browsable())
        titles.append(Shortcut::names(home, job).at(onASmallCard - 1).title);
    for (const QString& title : std::as_const(titles)) {
        // A title can stand on more than one card, and each of them has to open it.
        const QList<QWidget*> namesakes = findAll(board, title);
        EXPECT_FALSE(namesakes.isEmpty()) << qPrintable(title);
        for (QWidget* widget : namesakes) {
            click(widget);
            EXPECT_EQ(opened(), title);
        }
    }
    const auto everything =
        ToolScreen::count + CaptureAction::offered().size() + Utility::count + Recipe::defaults().size();
    click(board, u"See all %1 tools and workflows"_s.arg(everything));
    EXPECT_TRUE(home.browsing);
}

TEST_F(Board, EveryFeaturedTileOpensWhatItShowsAndIsNoted)
{
    // The newest note in recents has to come first each time, and it is kept by id while the tile
    // shows the title.
    const auto tryAll = [&](QWidget* board, const QList<Feature>& features) {
        show(board);
        for (const Feature& feature : features) {
            click(find<Tile>(board, feature.title()));
            EXPECT_EQ(opened(), feature.title());
            EXPECT_EQ(Settings::recents.value().first(), feature.id());
        }
    };
    for (const Job job : Kinds::browsable())
        tryAll(Boards::featuredBento(home, job), Feature::list(job));
    tryAll(Boards::developerBento(home), Feature::developer());
    tryAll(Boards::aiBento(home), Feature::ai());
    EXPECT_EQ(Boards::featuredBento(home, Job::hash), nullptr);
}

TEST_F(Board, AFeaturedWorkflowThatDoesNotSuitTheFilesIsNotedAndRefused)
{
    const Scratch scratch;
    home.intake(QStringList{scratch.write(u"a.png"_s)});
    // The files must have been read before the click, or there is nothing yet to refuse the
    // workflow for.
    ASSERT_TRUE(eventually([&] { return !home.isLoading(); }));
    const QList<Feature> features = Feature::list(Job::pdf);
    const auto workflow = std::ranges::find_if(features, [](const Feature& each) { return each.recipe().has_value(); });
    ASSERT_NE(workflow, features.end());
    click(find<Tile>(show(Boards::featuredBento(home, Job::pdf)), workflow->title()));
    EXPECT_FALSE(home.active);
    EXPECT_EQ(home.error, u"Choose a compatible file group or clear your selection."_s);
    EXPECT_EQ(Settings::recents.value(), QStringList{workflow->title()});
}

TEST_F(Board, TheHomeBoardFollowsStarsRecentsAndHistory)
{
    // A history that cannot be read must count as an empty one.
    Settings::exports.set("damaged");
    QWidget* board = show(Boards::widgetHome(home));
    EXPECT_TRUE(comesToShow(board, u"Star any tool or workflow to keep it here and in the menu bar."_s));
    EXPECT_FALSE(shows(board, u"Recent"_s));

    // 3.5 MB went in and 1 MB came out, which leaves 2.5 MB saved.
    record(u"Web images"_s, 123, 1'000'000, 3'500'000);
    EXPECT_TRUE(comesToShow(&*window, u"123"_s));
    EXPECT_TRUE(comesToShow(board, u"2.5 MB saved"_s));
    Recents::note(u"tool:DNS lookup"_s);
    EXPECT_TRUE(comesToShow(&*window, u"DNS lookup"_s));

    // Starred among search results: the cards must not be made from the narrowed list.
    home.setSearch(u"sqlite"_s);
    Favourites::toggle(u"CSV to SQLite"_s);
    // Lets the board react to the star while the search is still on.
    settle();
    home.setSearch({});
    settle();
    EXPECT_TRUE(comesToShow(board, u"CSV to SQLite"_s));
    EXPECT_FALSE(shows(board, u"Transpose CSV"_s));
    EXPECT_TRUE(comesToShow(board, u"Clean a CSV"_s));

    Settings::aiVisible.set(false);
    EXPECT_TRUE(comesToShow(&*window, u"Add steps to any tool and save it."_s));
    home.save({u"Mine"_s, Job::image, {Op::png}});
    EXPECT_TRUE(comesToShow(&*window, u"1 saved"_s));
}

TEST_F(Board, FavouritesShowScreensThenUtilitiesUpToFiveRows)
{
    // Gone matches nothing, so seven count. Screens come first, then utilities, the last starred
    // on top within each kind. Three screens and two utilities fill the five rows, which leaves
    // out JSON viewer and Web images.
    for (const QString& id : {u"Web images"_s, u"tool:JSON viewer"_s, u"tool:DNS lookup"_s, u"tool:Regex tester"_s,
                              u"screen:signPDF"_s, u"screen:trimVideo"_s, u"screen:mergePDFs"_s, u"Gone"_s})
        Favourites::toggle(id);
    QWidget* tile = show(BoardTiles::favouritesWidget(home));
    QStringList shown = texts(tile);
    shown.removeDuplicates();
    EXPECT_EQ(shown.join(u", "), u"Favourites, 7, Merge PDFs, Trim Video, Sign PDF, Regex tester, DNS lookup"_s);
}

TEST_F(Board, RecentsSkipWhatIsGoneAndPreferTheSavedWorkflow)
{
    const Recipe mine(u"Web images"_s, Job::image, {Op::png});
    home.save(mine);
    QStringList ids{u"screen:nothing"_s, u"Gone"_s, u"tool:DNS lookup"_s, mine.title};
    // Sign PDF stands ninth in the list, too far down to be shown, though six entries before it
    // match nothing.
    ids += QStringList(4, u"Gone too"_s) << u"screen:signPDF"_s;
    QWidget* strip = show(BoardTiles::recentStrip(home, ids));
    EXPECT_EQ(texts(strip).join(u", "), u"Recent, DNS lookup, Web images"_s);
    click(strip, u"DNS lookup"_s);
    EXPECT_EQ(opened(), u"DNS lookup"_s);
    EXPECT_TRUE(Settings::recents.value().isEmpty());
    click(strip, mine.title);
    // A built-in workflow has the same title, so the id tells which one was opened.
    EXPECT_EQ(home.active->recipe.id, mine.id);
}

TEST_F(Board, TheDeveloperWidgetRenewsOneValueAtATimeAndCopiesItWhole)
{
    QWidget* board = show(Boards::widgetHome(home));
    // Each says what it copies.
    const QList<QWidget*> copyButtons{find(board, u"Copy UUID"_s), find(board, u"Copy Password"_s)};
    const auto values = [&] {
        QStringList copied;
        for (QWidget* button : copyButtons) {
            click(button);
            copied.append(Clipboard::text());
        }
        return copied;
    };
    const QStringList first = values();
    ASSERT_EQ(first.size(), 2);
    // Text that is no UUID would parse to the null one and not come back the same.
    EXPECT_EQ(QUuid(first[0]).toString(QUuid::WithoutBraces).toUpper(), first[0]);
    EXPECT_EQ(first[1].size(), 20);

    click(board, u"JSON"_s);
    EXPECT_EQ(opened(), u"JSON viewer"_s);
    EXPECT_EQ(Settings::recents.value(), QStringList{u"tool:JSON viewer"_s});
    click(board, u"New uuid"_s);
    EXPECT_NE(values()[0], first[0]);
    EXPECT_EQ(values()[1], first[1]);
    EXPECT_TRUE(comesToShow(board, values()[0]));
}

TEST_F(Board, OnItsOwnBoardTheDeveloperWidgetOpensTheUtilities)
{
    QWidget* board = show(Boards::developerBento(home));
    // Here the link opens a utility and notes nothing, while on the home board it picks the
    // Developer category.
    click(board, u"All ›"_s);
    EXPECT_EQ(opened(), u"JSON viewer"_s);
    EXPECT_TRUE(Settings::recents.value().isEmpty());
    click(board, u"Timestamp"_s);
    EXPECT_EQ(opened(), u"Timestamp converter"_s);
    EXPECT_EQ(Settings::recents.value(), QStringList{u"tool:Timestamp converter"_s});
}

TEST_F(Board, BadgesFollowTheHistoryUnlessAIIsMissing)
{
    QWidget* board = show(Boards::featuredBento(home, Job::text));
    // Its workflows and the screens whose first kind it is.
    const auto tools = std::ranges::count(Recipe::defaults(), Job(Job::text), &Recipe::job)
                       + std::ranges::count_if(ToolScreen::allCases(),
                                               [](ToolScreen screen) { return screen.jobs().first() == Job::text; });
    EXPECT_TRUE(comesToShow(board, u"%1 tools  ·  Tidy, convert and check text"_s.arg(tools)));
    // The two runs come to −90% and −50%. Summarise has no AI to run with, so it shows Needs AI in
    // place of its figure and is dimmed.
    record(u"Summarise"_s, 1, 10, 100);
    record(u"Tidy a list"_s, 1, 50, 100);
    EXPECT_TRUE(comesToShow(&*window, u"−50% avg"_s));
    EXPECT_FALSE(shows(board, u"−90% avg"_s));
    EXPECT_EQ(findAll(board, u"Needs AI"_s).size(), 1);
    EXPECT_EQ(Ui::opacityOf(find<Tile>(board, u"Summarise"_s)), 0.55);
}

TEST_F(Board, TextOnBlackCapsulesIsWhiteInTheLightAppearance)
{
    Settings::appearance.set(u"light"_s);
    const auto isBrighterThanItsCapsule = [](QWidget* widget) {
        // Cut from the window's picture, so that whatever lies behind the widget is in it too.
        const QImage picture =
            widget->window()->grab({widget->mapTo(widget->window(), QPoint()), widget->size()}).toImage();
        const int middle = picture.height() / 2;
        int brightest = 0;
        // Takes the brightest point of the middle row, leaving out 4 pixels at either end, and
        // compares it with the capsule's own colour at x = 2. The text has to be more than 80 of
        // 255 brighter.
        for (int x = 4; x < picture.width() - 4; ++x)
            brightest = std::max(brightest, qGray(picture.pixel(x, middle)));
        return brightest > qGray(picture.pixel(2, middle)) + 80;
    };
    QWidget* board = show(Boards::featuredBento(home, Job::text));
    // The appearance may change later than the setting, and the pictures must not be taken before.
    ASSERT_TRUE(eventually([] { return !Theme::isDark(); }));
    EXPECT_TRUE(isBrighterThanItsCapsule(find(board, u"Needs AI"_s)));
    const Figure note = Draw::note(u"128"_s, 10, 5, 2);
    EXPECT_TRUE(
        isBrighterThanItsCapsule(show(note.view()->fixedSize(int(note.size().width()), int(note.size().height())))));
}

} // namespace
} // namespace parvalo
