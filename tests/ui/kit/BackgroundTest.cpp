/*
 * Runs Background tasks through their whole life: replaced, delayed, failing, stopped and
 * outliving their owner. A start takes the work, then what to do with its result, with a Problem
 * and with being stopped, and the tests note which of these were called. They wait until the task
 * is no longer running before they compare.
 */
#include "support/Support.h"

#include "ui/kit/Background.h"

#include <QThread>

#include <atomic>

namespace parvalo {
namespace {

using namespace std::chrono_literals;

// Has no way out but an exception from checkCancellation, so work that calls it ends by unwinding
// its stack.
[[noreturn]] void workUntilCancelled()
{
    for (;; QThread::yieldCurrentThread())
        checkCancellation();
}

TEST(Background, DeliversProgressAndTheResultOfTheLastStartOnly)
{
    QStringList heard;
    std::atomic<int> ran = 0;
    Background task;
    task.start([] { return u"stale"_s; }, [&](QString text) { heard.append(text); });
    task.after(20ms).start([&] { ++ran; }, [&] { heard.append(u"debounced"_s); });
    const auto work = [&](const Background::Post& post) {
        post([&] { heard.append(u"half"_s); });
        return u"whole"_s;
    };
    task.after(40ms).start(work, [&](QString text) { heard.append(text); });
    ASSERT_TRUE(eventually([&] { return !task.isRunning(); }));
    EXPECT_EQ(heard.join(u' '), u"half whole"_s);
    // The debounced work was replaced during its delay, so it did not run at all, rather than run
    // and have its result dropped.
    EXPECT_EQ(ran, 0);
}

TEST(Background, ReportsFailuresAndBeingStopped)
{
    QStringList heard;
    const auto failed = [&](const Problem& problem) { heard.append(problem.errorDescription); };
    Background task;
    task.start([] { throw Problem(u"No room."_s); }, [] {}, failed);
    ASSERT_TRUE(eventually([&] { return !task.isRunning(); }));
    task.start([] { workUntilCancelled(); }, [] {}, failed, [&] { heard.append(u"Stopped."_s); });
    task.stop();
    ASSERT_TRUE(eventually([&] { return !task.isRunning(); }));
    // Work stopped during its delay must not begin, yet its owner still hears that it was stopped.
    task.after(20ms).start([] { ADD_FAILURE(); }, [] {}, failed, [&] { heard.append(u"Stopped while waiting."_s); });
    task.stop();
    ASSERT_TRUE(eventually([&] { return !task.isRunning(); }));
    EXPECT_EQ(heard.join(u' '), u"No room. Stopped. Stopped while waiting."_s);
}

TEST(Background, WorkThatOutlivesItsOwnerIsCancelledAndWaitedFor)
{
    // Declared outside the block because the work still uses the folder after the task is gone.
    const Scratch scratch;
    {
        Background task;
        const auto work = [&] {
            const PrivateFolder staging(scratch.path(), u"staging-");
            workUntilCancelled();
        };
        task.start(
            work, [] {}, {}, [] { FAIL(); });
        // Waits for the staging folder, which proves that the work is under way before its owner
        // goes.
        ASSERT_TRUE(eventually([&] { return !contentsOf(scratch.path()).isEmpty(); }));
    }
    // Must come before the check, since the staging folder goes when the cancelled work unwinds.
    Background::finishAll();
    EXPECT_EQ(contentsOf(scratch.path()), QStringList());
}

} // namespace
} // namespace parvalo
