#pragma once

#include "sdk/applovin/MaxFullScreenCallbacks.h"
#include "services/ads/applovin/ApplovinMediationServiceConfig.h"

#include <string>

namespace services {

/// What tells a single-unit interstitial from a single-unit rewarded ad: its MAX calls, its
/// format name, its log lines (null: no line) and when it asks Amazon for a pre-bid.
struct UnitFullScreenFormat {
    const char* initializeTag;
    /// Prefix of the load, block and callback lines; also of the callbacks' second line.
    const char* logTag;
    bool logsLoads;
    const char* invalidIdError;
    const char* format;
    const char* loadedLine;
    const char* loadFailedLine;
    const char* displayedLine;
    const char* displayFailedLine;
    const char* clickedLine;
    const char* hiddenLine;
    const char* revenuePaidLine;

    bool (*isReady)(const std::string& adUnitId);
    void (*load)(const std::string& adUnitId);
    void (*show)(const std::string& adUnitId, const std::string& placement,
                 const std::string& customData);
    void (*setLocalExtraParameter)(const std::string& adUnitId, const std::string& key,
                                   const std::string& value);
    sdk::MaxFullScreenCallbacks& (*callbacks)();

    /// Whether this unit's load goes through an Amazon pre-bid.
    bool (*amazonEligible)(const ApplovinMediationServiceConfig& config,
                           const std::string& adUnitId);
    std::string (*amazonSlotId)(const ApplovinMediationServiceConfig& config);
};

} // namespace services
