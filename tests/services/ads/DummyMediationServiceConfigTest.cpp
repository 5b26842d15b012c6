/*
 * Checks that a scenario value which can't be held exactly as an int leaves the setting at its
 * default, without disturbing the other fields.
 */
#include "services/ads/dummy/DummyMediationServiceConfig.h"

#include "sdk/Scenario.h"

#include <gtest/gtest.h>

#include <limits>

namespace services {
namespace {

TEST(DummyMediationServiceConfig, AScenarioValueThatDoesNotFitKeepsTheDefault) {
    struct Row {
        const char* name;
        nlohmann::json delay;
        int read;
    };
    // 3 is the default delay. 1e10 lies beyond the int range in either direction, 1.5 is not
    // truncated to 1, and the text "1" is not converted.
    const Row rows[] = {
        {"whole", 1, 1},
        {"too large for int", 1e10, 3},
        {"too small for int", -1e10, 3},
        {"fraction", 1.5, 3},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 3},
        {"text", "1", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        sdk::Scenario::Set(
            {{"dummyMediation", {{"LoadBannerDelay", row.delay}, {"BannerID", "banner-1"}}}});
        const auto config = DummyMediationServiceConfig::FromScenario();
        EXPECT_EQ(config.LoadBannerDelay, row.read);
        EXPECT_EQ(config.BannerIDValue, "banner-1") << "the other fields are read as usual";
    }
    sdk::Scenario::Reset();
}

} // namespace
} // namespace services
