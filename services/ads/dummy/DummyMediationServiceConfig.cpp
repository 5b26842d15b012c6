/*
 * Builds the simulated service's settings from a scenario section by letting DescribeFields walk
 * over the config's members.
 */
#include "services/ads/dummy/DummyMediationServiceConfig.h"

#include "sdk/Scenario.h"

#include <type_traits>

namespace services {

namespace dummy_mediation_service_config {

constexpr const char* kSection = "dummyMediation";

/// Reads each described field from the scenario section, keeping the default when missing or
/// malformed.
struct ScenarioFields {
    DummyMediationServiceConfig& config;

    template <class Value>
    ScenarioFields& Add(const std::string& name, Value DummyMediationServiceConfig::*member) {
        // The field still holds its default here and is passed as the fallback. If the section has
        // only LoadBannerDelay = 1, that delay becomes 1 and LoadInterstitialDelay stays 3.
        auto& field = config.*member;
        if constexpr (std::is_same_v<Value, bool>) {
            field = sdk::Scenario::Flag(kSection, name, field);
        } else if constexpr (std::is_same_v<Value, int>) {
            field = sdk::Scenario::Integer(kSection, name, field);
        } else {
            field = sdk::Scenario::Text(kSection, name, field);
        }
        return *this;
    }
};

} // namespace dummy_mediation_service_config

DummyMediationServiceConfig DummyMediationServiceConfig::FromScenario() {
    DummyMediationServiceConfig config;
    // Holds a reference to the local config, so DescribeFields writes straight into the object
    // returned below.
    dummy_mediation_service_config::ScenarioFields fields{config};
    DescribeFields(fields);
    return config;
}

} // namespace services
