/*
 * Raises SIGTERM in the test process and checks when the handler given to TerminationSignals runs.
 * In each test the handler requests a stop, and a CancellationScope carries that source's token,
 * so a heard signal shows as a cancellation. The signal is heard either at the next check or, once
 * the token has been handed on, without one.
 */
#include "support/Support.h"

#include "platform/base/Cancellation.h"
#include "platform/base/TerminationSignals.h"

#include <QDir>

#include <csignal>

namespace parvalo {
namespace {

// Linux shows each thread of a process as a folder in /proc/self/task, so counting the folders
// counts the threads.
qsizetype threadCount()
{
    return QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

TEST(TerminationSignals, TheNextCheckHearsASignalWithoutAThreadThatListens)
{
    std::stop_source stop;
    int calls = 0;
    const auto threads = threadCount();
    const auto handler = [&] {
        ++calls;
        stop.request_stop();
    };
    const TerminationSignals termination(handler, TerminationSignals::Listening::whenNeeded);
    const CancellationScope scope(stop.get_token());

    std::raise(SIGTERM);
    EXPECT_EQ(threadCount(), threads);
    EXPECT_THROW(checkCancellation(), Cancelled);
    EXPECT_TRUE(isCancelled());
    // Two checks followed one signal, and the handler must not run again for the second.
    EXPECT_EQ(calls, 1);
}

TEST(TerminationSignals, AHandedOnTokenHearsASignalWithoutAnyCheck)
{
    std::stop_source stop;
    const TerminationSignals termination([&] { stop.request_stop(); }, TerminationSignals::Listening::whenNeeded);
    const CancellationScope scope(stop.get_token());
    std::atomic<bool> heard = false;
    // Whoever holds this token may never make a check, so the signal now has to arrive by itself.
    const std::stop_callback onStop(currentStopToken(), [&] { heard = true; });

    std::raise(SIGTERM);
    EXPECT_TRUE(eventually([&] { return heard.load(); }));
}

TEST(TerminationSignals, SignalsThatNobodyHearsYetNeverBlockTheirHandler)
{
    std::stop_source stop;
    const TerminationSignals termination([&] { stop.request_stop(); }, TerminationSignals::Listening::whenNeeded);
    const CancellationScope scope(stop.get_token());

    // More than a pipe holds, with neither a check nor a listener to take any of them.
    for (int i = 0; i < 70'000; ++i)
        std::raise(SIGTERM);
    // A signal handler that waited for room would hang the loop above, so getting here matters as
    // much as the result.
    EXPECT_TRUE(isCancelled());
}

} // namespace
} // namespace parvalo
