#include "services/consent/UsercentricsDataUsageConsentServiceConfig.h"

#include "engine/application/Application.h"

namespace services {

namespace UsercentricsDataUsageConsentServiceConfigPlatform {

std::optional<std::string> ForPlatform(const std::string& ios, const std::string& android) {
    switch (engine::Application::Platform()) {
    case engine::RuntimePlatform::IPhonePlayer: return ios;
    case engine::RuntimePlatform::Android: return android;
    default: return std::nullopt;
    }
}

} // namespace UsercentricsDataUsageConsentServiceConfigPlatform

std::optional<std::string> UsercentricsDataUsageConsentServiceConfig::SettingsID() const {
    return UsercentricsDataUsageConsentServiceConfigPlatform::ForPlatform(_settingsIdIos,
                                                                          _settingsIdAndroid);
}

std::optional<std::string> UsercentricsDataUsageConsentServiceConfig::RulesetID() const {
    return UsercentricsDataUsageConsentServiceConfigPlatform::ForPlatform(_rulesetIdIos,
                                                                          _rulesetIdAndroid);
}

} // namespace services
