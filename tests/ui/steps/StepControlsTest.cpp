#include "ui/steps/StepControls.h"

#include "model/OpCases.h"
#include "support/widgets/Widgets.h"
#include "ui/kit/Kit.h"

namespace parvalo {
namespace {

struct SliderCase {
    Op op;
    QString unit;
    Op::Range range;
    bool resets;
};

const SliderCase sliders[] = {
    {Op::jpeg, u"%"_s, {1, 100}, false},      {Op::webp, u"%"_s, {1, 100}, false},
    {Op::heic, u"%"_s, {1, 100}, false},      {Op::avif, u"%"_s, {1, 100}, false},
    {Op::blur, u"px"_s, {1, 100}, false},     {Op::border, u"px"_s, {1, 200}, false},
    {Op::percent, u"%"_s, {1, 100}, false},   {Op::fadeIn, u"sec"_s, {1, 60}, false},
    {Op::fadeOut, u"sec"_s, {1, 60}, false},  {Op::speed, u"%"_s, {50, 200}, true},
    {Op::volume, u"%"_s, {10, 400}, true},    {Op::brightness, u"%"_s, {50, 200}, true},
    {Op::contrast, u"%"_s, {50, 200}, true},  {Op::saturation, u"%"_s, {0, 300}, true},
    {Op::pixelate, u"px"_s, {2, 200}, false}, {Op::rounded, u"px"_s, {1, 300}, false},
    {Op::wrap, u"chars"_s, {20, 500}, false},
};

const std::initializer_list<Op> columnOps{Op::column, Op::dropColumn, Op::sortColumn, Op::dedupeColumn};
const std::initializer_list<Op> pageOps{Op::page, Op::keepPages, Op::removePage};
const std::initializer_list<Op> timeOps{Op::gif, Op::frame, Op::duration, Op::start};

TEST(StepControls, OnlyTheirOwnOperationsGetASliderOrAPicker)
{
    const auto slides = [](Op op) {
        return std::ranges::any_of(sliders, [op](const auto& each) { return each.op == op; });
    };
    for (const Op op : Op::allCases()) {
        SCOPED_TRACE(op.rawValue());
        EXPECT_EQ(StepControls::slides(op), slides(op));
        EXPECT_EQ(StepControls::picksColumn(op), op.isAny(columnOps));
        EXPECT_EQ(StepControls::picksPages(op), op.isAny(pageOps));
        EXPECT_EQ(StepControls::picksTime(op), op.isAny(timeOps));
        // Keep pages holds its pages in its text; every other picker writes the number.
        const bool picks = op.isAny(columnOps) || op.isAny(pageOps) || op.isAny(timeOps);
        if (picks || slides(op)) {
            EXPECT_EQ(op.tool().number.has_value(), op != Op::keepPages);
        }
    }
}

TEST(StepSlider, RunsOverTheUsefulRangeAndResetsOnlyWhatHasANeutralValue)
{
    for (const auto& [op, unit, range, resets] : sliders) {
        SCOPED_TRACE(op.rawValue());
        EXPECT_EQ(StepControls::unit(op), unit);
        EXPECT_EQ(StepSlider::range(op).lower, range.lower);
        EXPECT_EQ(StepSlider::range(op).upper, range.upper);

        std::optional<qint64> written;
        auto* slider = new StepSlider(op, Ink::accent, [&](qint64 number) { written = number; });
        TestWindow window(Item(slider), {400, 60});
        slider->setNumber(101);
        settle();
        EXPECT_TRUE(shows(&window, u"101 "_s + unit));
        EXPECT_EQ(shows(&window, u"Reset"_s), resets);
        EXPECT_EQ(written, std::nullopt) << "showing a number writes nothing";
        if (resets) {
            click(&window, u"Reset"_s);
            EXPECT_EQ(written, 100);
            slider->setNumber(100);
            settle();
            EXPECT_FALSE(shows(&window, u"Reset"_s));
        }
    }
}

} // namespace
} // namespace parvalo
