#include "platform/base/Cancellation.h"
#include "platform/base/Problem.h"
#include "platform/vision/OpenCv.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace parvalo {
namespace {

TEST(OpenCvThreads, RunEveryIndexOnceAndPassOnTheFirstFailure)
{
    std::vector<std::atomic<int>> runs(200);
    OpenCv::inParallel(int(runs.size()), [&](int index) { ++runs[index]; });
    EXPECT_TRUE(std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; }));

    EXPECT_THROW(OpenCv::inParallel(64,
                                    [](int index) {
                                        if (index % 7 == 3)
                                            throw Problem(u"This image could not be analysed."_s);
                                    }),
                 Problem);
}

TEST(OpenCvThreads, HearOfTheCallersCancellationOnEveryThread)
{
    std::stop_source stop;
    const CancellationScope scope(stop.get_token());
    stop.request_stop();
    std::atomic<int> heard = 0;
    OpenCv::inParallel(64, [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // So that the other threads take their share.
        heard += isCancelled();
    });
    EXPECT_EQ(heard, 64);
    EXPECT_THROW(OpenCv::inParallel(64, [](int) { checkCancellation(); }), Cancelled);
}

TEST(OpenCvThreads, LeaveTheLibrarysLoopsElsewhereInTheProcessTheirThreads)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "One core: every loop runs on one thread.";
    OpenCv::prepare();
    std::atomic<bool> finished = false;
    std::atomic<int> pieces = 0;
    std::jthread beside;
    OpenCv::inParallel(1, [&](int) {
        // As reading text or straightening a page does while the faces of a picture are looked for.
        beside = std::jthread([&] {
            cv::parallel_for_(cv::Range(0, 64), [&](const cv::Range&) { ++pieces; });
            finished = true;
        });
        for (int wait = 0; wait < 1000 && !finished; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    beside.join();
    ASSERT_TRUE(finished);
    EXPECT_GT(pieces, 1); // Run as one piece, on the thread that asked, it would have been given no other.
}

} // namespace
} // namespace parvalo
