// Stands in for the ad record with the least its callers need for now.
#pragma once

#include <string>

namespace services {

/// The ad an ad event is about.
struct AdDTO {
    std::string adUnitId;
    std::string placement;
};

} // namespace services
