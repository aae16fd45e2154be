/*
 * Holds the choice and behaviour of a step's control against the operation catalogue. The first
 * test compares the predicates of StepControls with the control named in an operation's tool, and
 * the second puts a slider in a window for the operations that sliding() leaves. Both go through
 * the catalogue instead of a fixed list, so an added operation is tested without an edit here,
 * unless its slider ends below its range and needs an entry in shortened.
 */
#include "ui/steps/StepControls.h"

#include "model/OpCases.h"
#include "support/widgets/Widgets.h"
#include "ui/kit/Kit.h"

namespace parvalo {
namespace {

/// The operations whose row has a slider, as the catalogue says.
QList<Op> sliding()
{
    QList<Op> ops = Op::allCases();
    ops.removeIf([](Op op) { return op.tool().control != Tool::Control::slider; });
    return ops;
}

/// Where the slider stops short of the operation's range, whose top is far beyond what a picture needs.
const std::pair<Op, qint64> shortened[] = {{Op::border, 200}, {Op::rounded, 300}};

TEST(StepControls, EachOperationGetsTheControlOfItsRow)
{
    for (const Op op : Op::allCases()) {
        SCOPED_TRACE(op.rawValue());
        const Tool::Control control = op.tool().control;
        EXPECT_EQ(StepControls::slides(op), control == Tool::Control::slider);
        EXPECT_EQ(StepControls::picksColumn(op), control == Tool::Control::column);
        EXPECT_EQ(StepControls::picksPages(op), control == Tool::Control::pages);
        EXPECT_EQ(StepControls::picksTime(op), control == Tool::Control::time);
        // Keep pages holds its pages in its text; every other picker writes the number.
        if (control != Tool::Control::presets) {
            EXPECT_EQ(op.tool().number.has_value(), op != Op::keepPages);
        }
    }
}

TEST(StepSlider, RunsOverTheUsefulRangeAndResetsOnlyWhatHasANeutralValue)
{
    // An empty list would let the loop pass without having tested a slider.
    ASSERT_FALSE(sliding().isEmpty());
    for (const Op op : sliding()) {
        SCOPED_TRACE(op.rawValue());
        const QString unit = op.tool().number->unit.toString();
        const auto shortenedTo = std::ranges::find(shortened, op, &std::pair<Op, qint64>::first);
        const qint64 upper = shortenedTo == std::end(shortened) ? op.range().upper : shortenedTo->second;
        const auto& neutral = op.tool().neutral;
        EXPECT_EQ(StepControls::unit(op), unit);
        EXPECT_EQ(StepSlider::range(op).lower, op.range().lower);
        EXPECT_EQ(StepSlider::range(op).upper, upper);

        std::optional<qint64> written;
        auto* slider = new StepSlider(op, Ink::accent, [&](qint64 number) { written = number; });
        TestWindow window(Item(slider), {400, 60});
        // 101 has to differ from any neutral number in the catalogue, since Reset is expected here
        // wherever there is one.
        slider->setNumber(101);
        settle();
        EXPECT_TRUE(comesToShow(&window, u"101 "_s + unit));
        EXPECT_EQ(shows(&window, u"Reset"_s), neutral.has_value());
        EXPECT_EQ(written, std::nullopt) << "showing a number writes nothing";
        if (neutral) {
            click(&window, u"Reset"_s);
            EXPECT_EQ(written, neutral->number);
            // The callback only records the number, so the test hands it back to the slider; at
            // the neutral number Reset goes away.
            slider->setNumber(neutral->number);
            settle();
            EXPECT_FALSE(shows(&window, u"Reset"_s));
        }
    }
}

} // namespace
} // namespace parvalo
