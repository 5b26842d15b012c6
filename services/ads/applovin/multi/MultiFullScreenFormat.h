#pragma once

#include "services/ads/applovin/ApplovinMediationServiceConfig.h"
#include "services/ads/applovin/units/UnitFullScreenAd.h"

#include <memory>
#include <string>

namespace services {

struct KestrowConfig;

/// What tells the multi-unit interstitial from the multi-unit rewarded ad: its units, log texts
/// and settings.
struct MultiFullScreenFormat {
    /// Begins every line, such as "[MULTIINTERAD] ".
    const char* prefix;
    const char* initializeLine;
    /// The format's name in the unit lines, such as "Interstitial".
    const char* noun;
    /// Followed by the chosen id in double quotes.
    const char* switchedToLine;
    const char* timeoutLine;
    const char* timeoutContext;
    /// Whether loads, shows, blocks and the first load are logged.
    bool verbose;
    /// Whether `Initialize` is called also on units that are initialized already.
    bool initializeEveryUnit;
    std::unique_ptr<UnitFullScreenAd> (*makeUnit)(const std::string& adUnitId);
    /// Seconds; 0 or less: no time-out.
    float (*firstTimeout)(const ApplovinMediationServiceConfig& config);
    /// Seconds; 0 or less: no forced switch.
    float (*forceSwitchInterval)(const ApplovinMediationServiceConfig& config);
    bool (*reloadAfterClose)(const KestrowConfig& config);
};

} // namespace services
