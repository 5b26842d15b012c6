/*
 * Builds the text forms of an ad, an error and a reward by joining their fields in a fixed order.
 * Numbers go through std::to_string, so a revenue has six decimals: 0.001 reads as 0.001000.
 */
#include "sdk/applovin/MaxCallbackInfo.h"

namespace sdk {

std::string MaxAdInfo::ToString() const {
    return "[MaxAdInfo adUnitIdentifier: " + AdUnitIdentifier + ", adFormat: " + AdFormat +
           ", networkName: " + NetworkName + ", networkPlacement: " + NetworkPlacement +
           ", placement: " + Placement + ", creativeIdentifier: " + CreativeIdentifier +
           ", revenue: " + std::to_string(Revenue) +
           ", latencyMillis: " + std::to_string(WaterfallInfo.LatencyMillis) + "]";
}

std::string MaxErrorInfo::ToString() const {
    return "[MaxErrorInfo code: " + std::to_string(Code) + ", message: " + Message + "]";
}

std::string MaxReward::ToString() const {
    return "Reward: " + std::to_string(Amount) + " " + Label;
}

} // namespace sdk
