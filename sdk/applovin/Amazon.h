#pragma once

#include "sdk/applovin/AmazonMraidPolicy.h"

#include <string>
#include <vector>

namespace sdk {

/// The mediation network an Amazon pre-bid is handed to.
enum class AmazonAdNetwork { MAX = 0 };

/// The Amazon Publisher Services SDK's set-up calls, simulated: they are recorded, in order, as
/// "Name(argument, ...)".
class Amazon {
public:
    static void Initialize(const std::string& appId);
    static void EnableTesting(bool enabled);
    static void EnableLogging(bool enabled);
    static void UseGeoLocation(bool enabled);
    static void SetMRAIDPolicy(AmazonMraidPolicy policy);
    static void SetAdNetworkInfo(AmazonAdNetwork network);
    static void SetMRAIDSupportedVersions(const std::vector<std::string>& versions);

    static std::vector<std::string> Calls();
    static void Reset();
};

} // namespace sdk
