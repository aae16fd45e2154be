#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace parvalo {

/// The address of a session bus of this test program's own, which starts no services by itself. The first call
/// starts it where the environment's address points, for Qt, GLib and child processes; so call it before anything uses
/// a bus.
QString privateBus();

/// Starts it before the first test, for a test program in which any test may touch the bus.
struct PrivateBusEnvironment : testing::Environment {
    void SetUp() override { privateBus(); }
};

} // namespace parvalo
