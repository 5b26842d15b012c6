#pragma once

#include "services/ads/applovin/units/UnitFullScreenAd.h"

namespace services {

/// One MAX rewarded unit. Every rewarded unit asks Amazon for a pre-bid on its first load.
/// `Closed` carries whether a reward callback arrived since the last `Show`; the reward itself
/// is granted by the game, the label and amount are only logged.
class UnitRewardedVideoAd : public UnitFullScreenAd {
public:
    static constexpr const char* kTypeName = "UnitRewardedVideoAd";

    explicit UnitRewardedVideoAd(const std::string& adUnitId);

    /// The class name.
    std::string ToString() const { return kTypeName; }

    void Initialize() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;

protected:
    bool ClosedWithReward() override;

private:
    void HandleReward(const sdk::MaxReward& reward, const sdk::MaxAdInfo& info);

    bool watched_ = false;
};

} // namespace services
