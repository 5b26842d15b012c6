#pragma once

#include <optional>
#include <string>

namespace sdk {

/// Ad revenue Adjust tracks for a mediation source ("applovin_max_sdk", "admost_sdk"...).
struct AdjustAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::optional<std::string> adRevenueNetwork;
    std::optional<std::string> adRevenueUnit;
    std::optional<std::string> adRevenuePlacement;
};

} // namespace sdk
