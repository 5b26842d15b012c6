#pragma once

#include <optional>
#include <string>

namespace app {

/// Which mediation service the ad module gets: only the chosen one registers, since the ad
/// module keeps the first registration.
struct AdsServiceOption {
    /// The simulated service that answers from the scenario.
    static constexpr const char* kSimulated = "simulated";
    /// The AppLovin MAX service, over the simulated MAX and Amazon SDKs.
    static constexpr const char* kApplovin = "applovin";
    static constexpr const char* kDefault = kApplovin;

    /// The error text for a name that is no service.
    static std::optional<std::string> Check(const std::string& name);
    /// Registers the chosen service's start-up hook (before the first scene).
    static void RegisterHooks(const std::string& name);
};

} // namespace app
