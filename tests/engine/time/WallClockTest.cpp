#include "engine/time/WallClock.h"

#include "engine/Engine.h"
#include "engine/text/DateTime.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::December;
using std::chrono::sys_days;
using std::chrono::year;

/// Leaves the default start behind for the next test.
class WallClockTest : public ::testing::Test {
protected:
    ~WallClockTest() override { WallClock::SetStart({}); }
};

TEST_F(WallClockTest, FollowsTheSimulatedEngineFromItsStartInTheDevicesOwnTimeZone) {
    // The host's zone keeps daylight saving; the device's offset is fixed all year.
    testing_support::ScopedTimeZone host("America/New_York");
    const DeviceStart start{.instant = sys_days{year{2026} / December / 24} + 17h,
                            .utcOffset = 60min};
    WallClock::SetStart(start);
    Engine engine;
    ASSERT_TRUE(WallClock::IsSimulated());
    EXPECT_EQ(WallClock::UtcNow(), start.instant);

    engine.RunFor(90.f, 0.5f);
    EXPECT_EQ(WallClock::UtcNow(), start.instant + 90s);
    EXPECT_EQ(DateTime::UtcNow().Format("o", Culture::Invariant()),
              "2026-12-24T17:01:30.0000000Z");
    EXPECT_EQ(DateTime::Now().Format("o", Culture::Invariant()),
              "2026-12-24T18:01:30.0000000+01:00");
    const auto summer = *DateTime::FromParts({.year = 2026, .month = 7, .day = 1, .hour = 12},
                                             DateTimeKind::Local);
    EXPECT_EQ(summer.ToUniversalTime().Hour(), 11);

    // The time scale leaves it alone: it counts unscaled seconds.
    Time::SetScale(0.f);
    engine.RunFor(10.f, 0.5f);
    EXPECT_EQ(WallClock::UtcNow(), start.instant + 100s);
}

TEST_F(WallClockTest, EverySimulatedEngineStartsAtTheStartAndARealOneKeepsTheHostsClock) {
    const auto defaultStart = DeviceStart{}.instant;
    EXPECT_EQ(defaultStart, sys_days{year{2026} / std::chrono::January / 5} + 9h);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Engine engine;
        EXPECT_EQ(WallClock::UtcNow(), defaultStart);
        EXPECT_EQ(WallClock::UtcOffsetAt(std::chrono::floor<std::chrono::seconds>(defaultStart)),
                  0s);
        engine.RunFor(5.f);
    }
    EXPECT_FALSE(WallClock::IsSimulated());

    Engine real({.clock = ClockMode::Real});
    EXPECT_FALSE(WallClock::IsSimulated());
    const auto host = std::chrono::system_clock::now();
    EXPECT_LT(std::chrono::abs(WallClock::UtcNow() - host), 1min);
}

} // namespace
} // namespace engine
