#include "services/ads/dummy/DummyMediationServiceConfig.h"

#include "sdk/Scenario.h"

#include <type_traits>

namespace services {

namespace dummy_mediation_service_config {

constexpr const char* kSection = "dummyMediation";

/// Reads each described field from the scenario section, keeping the default when missing.
struct ScenarioFields {
    DummyMediationServiceConfig& config;

    template <class Value>
    ScenarioFields& Add(const std::string& name, Value DummyMediationServiceConfig::*member) {
        auto& field = config.*member;
        if constexpr (std::is_same_v<Value, bool>) {
            field = sdk::Scenario::Flag(kSection, name, field);
        } else if constexpr (std::is_same_v<Value, int>) {
            field = static_cast<int>(sdk::Scenario::Number(kSection, name, field));
        } else {
            const auto& section = sdk::Scenario::Section(kSection);
            if (auto it = section.find(name); it != section.end() && it->is_string())
                field = it->template get<std::string>();
        }
        return *this;
    }
};

} // namespace dummy_mediation_service_config

DummyMediationServiceConfig DummyMediationServiceConfig::FromScenario() {
    DummyMediationServiceConfig config;
    dummy_mediation_service_config::ScenarioFields fields{config};
    DescribeFields(fields);
    return config;
}

} // namespace services
