/*
 * Checks that the engine services bridge defers its SDK start to the dispatcher, starts in the
 * production environment, and passes the Adjust id on once it is known. The failure suite covers
 * the two ways a start can go wrong, both reported as a third-party failure. Simulated time drives
 * the tests, so nothing happens between Initialize and the next RunFor.
 */
#include "services/bridges/TWEngineServicesBridge.h"
#include "tests/services/bridges/BridgeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::Contains;
using ::testing::HasSubstr;
using EngineServices = TWEngineServicesBridge;

class TWEngineServicesBridgeTest : public testing_bridges::BridgeTest {
protected:
    std::vector<std::string> Lines() { return LinesOf(EngineServices::kLoggerName); }
};

TEST_F(TWEngineServicesBridgeTest, StartsOnTheMainThreadInProduction) {
    // The id takes one second, longer than the first run below, so readiness and the arrival of
    // the id can be observed separately.
    sdk::Scenario::Set({{"adjust", {{"adid", "adid-3"}, {"adidSeconds", 1.0}}}});
    EngineServices::Instance().Initialize();
    // Queued to the dispatcher: nothing has started yet.
    EXPECT_EQ(sdk::EngineServices::Starts(), 0);
    RunFor(0.5f);

    EXPECT_EQ(sdk::EngineServices::Starts(), 1);
    EXPECT_EQ(sdk::EngineServices::Environment(), "production");
    EXPECT_TRUE(EngineServices::Instance().Ready());
    // After 0.5 seconds the bridge is ready while the id is still empty, so readiness does not
    // wait for it.
    EXPECT_EQ(sdk::EngineServices::ExternalUserId(), "");
    EXPECT_THAT(Lines(), Contains("O|Engine services initialization completed."));
    // Brings the total to 1.5 seconds, past the delay of the id.
    RunFor(1.f);
    EXPECT_EQ(sdk::EngineServices::ExternalUserId(), "adid-3");
    EXPECT_THAT(Lines(), Contains("O|Engine services external user id: adid-3"));
}

struct EngineServicesFailureRow {
    const char* name;
    nlohmann::json scenario;
    // Matched as a part of a log line, so the line may carry further text such as exception
    // details.
    const char* errorLine;
};

// Makes failure output show the row's name instead of its bytes.
void PrintTo(const EngineServicesFailureRow& row, std::ostream* os) {
    *os << row.name;
}

class TWEngineServicesBridgeFailureTest
    : public TWEngineServicesBridgeTest,
      public ::testing::WithParamInterface<EngineServicesFailureRow> {};

TEST_P(TWEngineServicesBridgeFailureTest, FailsAsThirdParty) {
    const auto& row = GetParam();
    sdk::Scenario::Set(row.scenario);
    bool initialized = false;
    // Registered before the start, so a wrongly reported success would be caught.
    EngineServices::Instance().WhenInitialized([&] { initialized = true; });
    EngineServices::Instance().Initialize();
    RunFor(0.5f);

    EXPECT_EQ(EngineServices::Instance().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(EngineServices::Instance().FailureReason(), FailureReason::ThirdParty);
    EXPECT_FALSE(initialized);
    // A failed start must not go on to ask for the Adjust id.
    EXPECT_EQ(sdk::AdjustDeviceId::Queries(), 0);
    EXPECT_THAT(Lines(), Contains(HasSubstr(row.errorLine)));
}

// The first row ends normally but in the wrong state, the second throws. The bridge has to check
// the end state as well as catch the exception.
INSTANTIATE_TEST_SUITE_P(
    Failures, TWEngineServicesBridgeFailureTest,
    ::testing::Values(
        EngineServicesFailureRow{"StateNotInitialized",
                                 {{"engineServices", {{"endState", "Uninitialized"}}}},
                                 "E|Engine services initialization result: Uninitialized"},
        EngineServicesFailureRow{
            "Exception",
            {{"engineServices", {{"startThrows", true}}}},
            "E|An exception occurred during engine services initialization."}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace services
