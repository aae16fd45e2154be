/*
 * Takes the pictures of the home boards: in a full window at two widths, with and without a
 * history, and as separate boards in bare test windows. Scenes that need a lived-in look fill the
 * settings with exports, favourites and recents first, because the boards are built from them
 * afterwards. Picture names are a prefix plus the category in lower case.
 */
#include "screenshots/Scene.h"

#include "engine/ExportRecord.h"
#include "model/OpCases.h"
#include "platform/base/Settings.h"
#include "ui/app/HomeWindow.h"
#include "ui/home/Bento.h"
#include "ui/home/Boards.h"
#include "ui/home/BoardTiles.h"
#include "ui/home/TryThis.h"
#include "ui/shared/Favourites.h"
#include "ui/shared/Kinds.h"

namespace parvalo {
namespace {

// Must run before the window or board is built. Dates count back from now, so the pictured week is
// always the current one.
void liveAWeek()
{
    // Sizes are given in millions of bytes: 12 and 130 stand for a run that turned 130 MB into 12
    // MB.
    const auto run = [](int daysAgo, const QString& title, qint64 count, qint64 megabytes, qint64 before) {
        return ExportRecord{.date = QDateTime::currentDateTime().addDays(-daysAgo),
                            .title = title,
                            .count = count,
                            .folder = u"/results"_s,
                            .bytes = megabytes * 1'000'000,
                            .input = before * 1'000'000};
    };
    Settings::exports.set(
        ExportRecord::encode({run(0, u"Web images"_s, 31, 12, 130), run(1, u"Merge PDFs"_s, 9, 8, 8),
                              run(2, u"Convert Images"_s, 42, 60, 96), run(4, u"Compress Video"_s, 18, 310, 1400),
                              run(5, u"Clean a CSV"_s, 24, 2, 2), run(6, u"Merge PDFs"_s, 4, 3, 3)}));
    // Ids come in three forms: "screen:" and "tool:" with a name, and a bare title for a workflow.
    for (const QString& id :
         {u"screen:signPDF"_s, u"screen:resizeImages"_s, u"tool:JSON viewer"_s, u"Clean a CSV"_s, u"Audio to MP3"_s})
        Favourites::toggle(id);
    Settings::recents.set(
        {u"screen:mergePDFs"_s, u"Export WebP"_s, u"tool:Regex tester"_s, u"screen:compressVideo"_s, u"Clean a CSV"_s});
}

// Pictures the full board in a window 1900 high, then shrinks the same window to 1000 and steps
// through the categories, so the order of the two parts matters.
void takeBoards(int width, const QString& prefix)
{
    Settings::onboarded.set(true);
    HomeWindow window(Screens::standard());
    window.resize(width, 1900);
    showWindow(&window);
    takePicture(&window, prefix + u"all"_s);
    // These two are not jobs, so they are listed by hand ahead of the browsable ones.
    QStringList categories{Category::developer, Category::ai};
    for (const Job job : Kinds::browsable())
        categories.append(job.rawValue());
    window.resize(width, 1000);
    for (const QString& category : categories) {
        window.home().showCategory(category);
        takePicture(&window, prefix + category.toLower());
    }
}

} // namespace

SCENE(Boards, SmallestAndEmpty)
{
    takeBoards(940, u"board-small-"_s);
}

SCENE(Boards, WithHistory)
{
    liveAWeek();
    takeBoards(1050, u"board-"_s);
}

SCENE(Boards, FirstSight)
{
    liveAWeek();
    Settings::onboarded.set(true);
    HomeWindow window(Screens::standard());
    window.resize(1050, 1105);
    showWindow(&window);
    takePicture(&window, u"board-first"_s);
}

// The window shows only the first row of a category's tiles, so each board is also pictured whole.
SCENE(Boards, Featured)
{
    liveAWeek();
    Home home;
    QList<std::pair<QString, QWidget*>> boards{{Category::developer, Boards::developerBento(home)},
                                               {Category::ai, Boards::aiBento(home)}};
    for (const Job job : Kinds::browsable())
        boards.append({job.rawValue(), Boards::featuredBento(home, job)});
    for (const auto& [name, board] : boards) {
        // A new window for each board, gone before the next one is built.
        TestWindow window(Column{board}.padding(20), {1050, 500});
        takePicture(&window, u"featured-"_s + name.toLower());
    }
}

// The last tile of the home board in each of its states: AI ready or not, and, with AI hidden, saved workflows.
SCENE(Boards, LastTile)
{
    Home home;
    auto* bento = new Bento(4, 196, 14);
    // One saved card is built here, before a workflow is saved, and a second one after it, which
    // is what gives the picture both states.
    bento->add(BoardTiles::aiCard(home, true))->add(BoardTiles::aiCard(home, false))->add(BoardTiles::savedCard(home));
    home.save({u"Mine"_s, Job::image, {Op::png}});
    bento->add(BoardTiles::savedCard(home));
    TestWindow window(Column{bento}.padding(20), {1050, 236});
    takePicture(&window, u"board-last-tile"_s);
}

SCENE(Boards, Suggestions)
{
    Grid cards;
    for (const Recipe& recipe : TryThis::featured()) {
        auto* card = new TryThis({});
        card->suggest({recipe}, {});
        cards.add(card->fixedSize(439, 406));
    }
    // Sized to fit the grid exactly: 6 × 439 plus 5 gaps and 2 margins of 14 is 2732, and 4 × 406
    // plus 3 gaps and 2 margins is 1694. That is room for 24 cards; more would need a taller
    // window.
    TestWindow window(cards.columns(6).spacing(14).padding(14), {2732, 1694});
    takePicture(&window, u"board-suggestions"_s);
}

} // namespace parvalo
