/*
 * Checks where Bento places tiles on its grid and how large it makes them in pixels.
 */
#include "support/widgets/Widgets.h"

#include "ui/home/Bento.h"

namespace parvalo {
namespace {

TEST(Bento, PacksEachTileIntoTheFirstPlaceThatFits)
{
    // Slots are column, row, width and height. A span of {5, 1} is cut to 4 columns and needs a
    // new row, while a small tile still fills a gap left above.
    const std::pair<QList<BentoSpan>, QList<Bento::Slot>> cases[] = {
        {{}, {}},
        {{{0, -1}, {5, 1}}, {{0, 0, 1, 1}, {0, 1, 4, 1}}},
        {{{3, 1}, {2, 1}, {1, 1}}, {{0, 0, 3, 1}, {0, 1, 2, 1}, {3, 0, 1, 1}}},
        {{{2, 2}, {}, {}, {}, {}, {2, 1}},
         {{0, 0, 2, 2}, {2, 0, 1, 1}, {3, 0, 1, 1}, {2, 1, 1, 1}, {3, 1, 1, 1}, {0, 2, 2, 1}}},
    };
    for (const auto& [spans, expected] : cases)
        EXPECT_EQ(Bento::pack(spans, 4), expected);
}

TEST(Bento, TilesCoverTheirCellsAndTheGapsBetweenThem)
{
    auto* grid = new Bento(4, 100, 14);
    EXPECT_EQ(grid->sizeHint(), QSize(1100, 0));
    Box* large = Bento::cell(Column{});
    Box* wide = Bento::cell(Column{}, Tint::cyan);
    const TestWindow window(Column{grid->add(large, {2, 2})->add(wide, {2, 1})}, {800, 600});
    EXPECT_EQ(grid->size(), QSize(800, 214));
    // Four columns and three gaps of 14 share 800, so a column is 189.5 wide, and two with their
    // gap are 393.
    EXPECT_EQ(large->geometry(), QRect(0, 0, 393, 214));
    EXPECT_EQ(wide->geometry(), QRect(407, 0, 393, 100));
}

} // namespace
} // namespace parvalo
