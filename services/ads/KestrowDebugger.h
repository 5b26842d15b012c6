#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/ads/AdDTO.h"
#include "services/ads/AdRevenueDTO.h"
#include "services/ads/KestrowConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

class Kestrow;
class IAd;
class IAdCapHandler;
class IAdLoadRetryHandler;

/// The ad module's debug page: the service's readiness and no-ads, then per ad type its state,
/// the last loaded-ad and revenue records, its settings and Load/Show buttons.
class KestrowDebugger : public framework::ModuleDebugger<KestrowDebugger, Kestrow, KestrowConfig> {
public:
    /// The placement tag the Show buttons pass.
    static std::string& TestTag();

protected:
    void InitializeRequiredParameters() override;
    void InitializeOptionalParameters() override;

private:
    /// The last records of one ad type.
    struct Records {
        std::optional<AdDTO> ad;
        std::optional<AdRevenueDTO> revenue;
    };
    /// One ad type's block of rows.
    struct Block {
        /// Prefix of the state, record and button rows ("Banner"; empty for app open).
        std::string prefix;
        /// Prefix of the setting rows ("AppOpen" for app open).
        std::string settingPrefix;
        int base;
        IAd* ad;
        IAdLoadRetryHandler* retry;
        IAdCapHandler* cap;
        Records* records;
        std::vector<int> KestrowConfig::*ecpmThresholds;
        std::vector<int> KestrowConfig::*cumulativeRevenueThresholds;
        /// Priority of "IsLoading"; "IsLoaded" and "IsShowing" follow.
        int stateRow;
    };

    void AddBlock(const Block& block);
    void AddSettingView(const std::string& label, bool KestrowConfig::*field, int priority);
    void AddSettingView(const std::string& label, int KestrowConfig::*field, int priority);

    Records banner_, interstitial_, rewardedVideo_, appOpen_, mrec_;
};

} // namespace services
