#include "support/Support.h"

#include <semaphore>
#include <thread>

#include <cstdlib>

namespace parvalo {
namespace {

// The test runs preload a check that ends a program of this build when it writes the environment while it has a second
// thread, since a thread reading it then may crash.
TEST(Environment, AWriteBesideASecondThreadEndsTheTestRun)
{
    if (!qEnvironmentVariable("LD_PRELOAD").contains(u"one_thread_environment"))
        GTEST_SKIP() << "The check is preloaded only where ctest runs the tests outside the sanitizers.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            std::binary_semaphore written(0);
            const std::jthread reader([&] { written.acquire(); });
            ::setenv("PARVALO_WRITTEN", "1", 1);
            written.release();
        },
        "The environment was written while other threads could read it: setenv\\(PARVALO_WRITTEN\\) with [0-9]+ threads");
}

} // namespace
} // namespace parvalo
