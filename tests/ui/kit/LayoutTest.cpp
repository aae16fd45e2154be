/*
 * Checks the geometry, reuse and Tab order of the kit's layouts in windows of known size. Fixed
 * blocks make positions exact, while text is compared with its own size hints because fonts vary.
 * The later tests replace the contents of regions, rows and grids, and look for the same widgets
 * in their new places. Builders read names from the test, so these are updated before the layout
 * is told of a change.
 */
#include "support/widgets/Widgets.h"

#include "ui/kit/Kit.h"

#include <QScrollBar>

namespace parvalo {
namespace {

Box* block(int width, int height)
{
    return (new Box)->fixedSize(width, height);
}

TEST(Layout, SharesFreeRoomEvenlyAmongWideItemsBeforeAnyStretch)
{
    Box* fixed = block(100, 10);
    Label* brief = Ui::label(u"a"_s)->wide();
    Label* lengthy = Ui::label(u"a much longer text"_s)->wide();
    // The hidden block and the empty box take neither room nor a gap, and the stretch gets
    // nothing. That leaves 520 - 100 - 2 × 10 = 400, or 200 for each label whatever its text.
    const TestWindow window(Row{fixed, block(50, 10)->shown(false), new Box, brief, Stretch{}, lengthy}.spacing(10),
                            {520, 100});
    EXPECT_EQ(brief->x(), 110);
    EXPECT_EQ(brief->width(), 200);
    EXPECT_EQ(lengthy->x(), 320);
    EXPECT_EQ(lengthy->width(), 200);
}

TEST(Layout, TextWrapsBesideAButtonAndPushesDownWhatFollows)
{
    const QString sentence = u"word "_s.repeated(60);
    Label* whole = Ui::label(sentence);
    Label* cut = Ui::label(sentence)->lines(2);
    Button* button = Ui::button(u"Choose files…"_s);
    const TestWindow window(Column{Row{whole, Stretch{}, button}, cut}.spacing(0), {300, 600});
    EXPECT_EQ(button->width(), button->sizeHint().width());
    // The cut label shows two lines, so the whole one must have wrapped to more than six.
    EXPECT_GT(whole->height(), 3 * cut->height());
    EXPECT_EQ(cut->y(), whole->height());
    // The size hint counts a single line here, which makes twice the hint the height of two.
    EXPECT_EQ(cut->height(), 2 * cut->sizeHint().height());
}

TEST(Layout, FlowAndAdaptiveGridBreakTheirLinesByTheWidth)
{
    Box* flowed = block(150, 20);
    Box* cell = (new Box)->minHeight(30);
    const TestWindow window(Column{Flow{block(150, 20), block(150, 20), flowed}.spacing(10),
                                   Grid{block(10, 30), block(10, 30), cell}.adaptive(180).spacing(10)}
                                .spacing(0),
                            {410, 300});
    // Two blocks take 150 + 10 + 150 = 310, and a third would need 470 of the 410 there are. It
    // starts a new line at 20 + 10.
    EXPECT_EQ(flowed->pos(), QPoint(0, 30));
    // Two columns of at least 180 fit, each (410 - 10) / 2 = 200 wide. The flow above is 50 high,
    // so the second row starts at 50 + 30 + 10 = 90.
    EXPECT_EQ(cell->geometry(), QRect(0, 90, 200, 30));
}

TEST(Layout, ARegionIsRebuiltOnlyForANewKeyEvenByItsOwnButton)
{
    Box* region = new Box;
    TestWindow window(region);
    int built = 0;
    const auto build = [&]() -> Item {
        ++built;
        // The click replaces the region's content, and with it the button whose handler is still
        // running, so the region must not destroy the button too early.
        return Ui::button(u"Next"_s, [&] { region->set(Ui::label(u"Done"_s)); });
    };
    region->rebuild(u"first"_s, build);
    region->rebuild(u"first"_s, build);
    click(&window, u"Next"_s);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(texts(&window), QStringList{u"Done"_s});
}

TEST(Layout, KeyedRowsKeepTheirWidgetsAndTabInTheirNewOrder)
{
    auto* rows = new KeyedRows(4);
    TestWindow window(rows);
    const auto make = [](const QString& id) { return Ui::field(id); };
    rows->sync({u"a"_s, u"b"_s, u"c"_s}, make);
    type(&window, u"c"_s, u"kept"_s);
    // Row c stays with its typed text and focus, b goes, and d is made between the two old rows.
    // Tab from c must reach d, not follow the order of creation.
    rows->sync({u"c"_s, u"d"_s, u"a"_s}, make);
    press(&window, u"Tab"_s);
    EXPECT_EQ(texts(&window), (QStringList{u"c"_s, u"d"_s, u"a"_s}));
    EXPECT_EQ(rows->row<TextField>(u"c"_s)->text(), u"kept"_s);
    EXPECT_TRUE(rows->row(u"d"_s)->hasFocus());

    rows->sync({u"a"_s, u"d"_s, u"c"_s}, make);
    settle();
    EXPECT_LT(rows->row(u"a"_s)->y(), rows->row(u"c"_s)->y());
}

TEST(Layout, ALazyGridMakesOnlyWhatIsNearTheView)
{
    int made = 0;
    // There are 2,500 rows of 50, of which about six fit in the view. Jumping from top to bottom
    // may make the cells near both ends but not those passed over.
    ScrollView* view = Ui::scroll(new LazyGrid({.rowHeight = 50, .columns = 2}, 5000, [&](int index) {
        ++made;
        return Ui::label(QString::number(index));
    }));
    const TestWindow window(view, {400, 300});
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_TRUE(comesToShow(&window, u"4999"_s));
    EXPECT_LT(made, 40);
}

TEST(Layout, ALazyGridMovesTheCellsThatItCanFollow)
{
    QStringList names{u"a"_s, u"b"_s, u"c"_s};
    const auto make = [&](int index) { return Ui::button(names[index]); };
    auto* grid = new LazyGrid({.rowHeight = 50}, 3, make);
    TestWindow window(Ui::scroll(grid), {400, 300});
    QWidget* kept = find(&window, u"c"_s);

    // The builder reads the names, so they change first. The earlier list stays at hand to turn an
    // old index into a new one.
    const QStringList earlier = std::exchange(names, {u"c"_s, u"d"_s, u"a"_s});
    // Old places 0, 1 and 2 map to 2, -1 and 0, so a and c move while b, which has no new place,
    // goes.
    grid->setItems(3, make, [&](int index) { return names.indexOf(earlier[index]); });
    EXPECT_FALSE(shows(&window, u"b"_s));
    EXPECT_EQ(find(&window, u"c"_s), kept);
    kept->setFocus();
    for (int index = 0; index < names.size(); ++index) {
        EXPECT_EQ(window.focusWidget(), find(&window, names[index]));
        EXPECT_EQ(window.focusWidget()->y(), 50 * index);
        press(&window, u"Tab"_s);
    }
}

TEST(Layout, ALazyGridHandsBackAKeptCellInItsPlaceForTheTabKey)
{
    QStringList names{u"b"_s};
    QHash<QString, QWidget*> kept;
    const auto make = [&](int index) -> QWidget* {
        // Taking a cell out of the hash gives it back to the grid. An unknown name yields null,
        // and a new button is made.
        QWidget* cell = kept.take(names[index]);
        return cell ? cell : Ui::button(names[index]);
    };
    auto* grid = new LazyGrid({.rowHeight = 50}, 1, make);
    TestWindow window(Ui::scroll(Column{grid, Ui::button(u"after"_s)}), {400, 300});
    QWidget* b = find(&window, u"b"_s);
    const auto show = [&](const QStringList& shown) {
        const QStringList earlier = std::exchange(names, shown);
        grid->setItems(
            int(names.size()), make, [&](int index) { return names.indexOf(earlier[index]); },
            [&](int index, QWidget* cell) { kept.insert(earlier[index], cell); });
    };

    // “b” is put away while “a” is made after it; then both are wanted, “a” first.
    show({u"a"_s});
    EXPECT_FALSE(b->isVisible());
    show({u"a"_s, u"b"_s});
    EXPECT_EQ(find(&window, u"b"_s), b);
    find(&window, u"a"_s)->setFocus();
    // The cell b is older than a, so its place in the Tab order must be renewed when it returns,
    // or Tab from a would miss it.
    for (const QString& next : {u"b"_s, u"after"_s}) {
        press(&window, u"Tab"_s);
        EXPECT_EQ(window.focusWidget(), find(&window, next));
    }
}

} // namespace
} // namespace parvalo
