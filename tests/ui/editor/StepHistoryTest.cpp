/*
 * Checks how StepHistory folds edits, caps its entries and forgets redo. The fixture edits its own
 * list of steps and hands each change to record() with a made-up time, so pauses are exact and
 * nothing waits.
 */
#include "ui/editor/StepHistory.h"

#include "model/OpCases.h"
#include "support/Support.h"

namespace parvalo {
namespace {

using namespace std::chrono_literals;

class History : public testing::Test {
protected:
    void change(std::chrono::milliseconds pause, const std::function<void()>& edit)
    {
        const QList<Step> before = steps;
        edit();
        history.record(before, steps, now += pause);
    }

    void nudge(qsizetype step, std::chrono::milliseconds pause)
    {
        change(pause, [&] { ++steps[step].number; });
    }

    int undoAll()
    {
        int count = 0;
        for (; history.canUndo(); ++count)
            steps = history.undo(steps);
        return count;
    }

    QList<Step> steps{Step(Op::resize), Step(Op::jpeg)};
    const QList<Step> original = steps;
    StepHistory history;
    StepHistory::Clock::time_point now;
};

TEST_F(History, FoldsOnlyABurstOfChangesToOneStep)
{
    // A pause of 700 ms still folds. Below, 701 ms does not, nor does another step or a swap, and
    // an edit that changes nothing adds no entry.
    for (int count = 0; count < 5; ++count)
        nudge(0, 700ms);
    EXPECT_EQ(undoAll(), 1);
    EXPECT_EQ(steps, original);

    nudge(0, 1ms);
    nudge(0, 701ms);
    nudge(1, 1ms);
    change(1ms, [&] { steps.swapItemsAt(0, 1); });
    change(1ms, [] {});
    EXPECT_EQ(undoAll(), 4);
}

TEST_F(History, KeepsFortyEntriesAndForgetsRedoAfterAnEdit)
{
    for (int count = 0; count < 45; ++count)
        nudge(0, 1s);
    // Of 45 entries the oldest 5 are lost, so undoing ends at the original number plus 5, and one
    // redo gives plus 6.
    EXPECT_EQ(undoAll(), 40);
    steps = history.redo(steps);
    EXPECT_EQ(steps[0].number, original[0].number + 6);
    nudge(1, 1s);
    EXPECT_FALSE(history.canRedo());
}

} // namespace
} // namespace parvalo
