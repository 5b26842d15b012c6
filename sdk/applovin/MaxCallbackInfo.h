#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// The records the MAX SDK hands its callbacks. What it tells about one ad:
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    /// US dollars per impression.
    double Revenue = 0;
    struct Waterfall {
        std::int64_t LatencyMillis = 0;
    } WaterfallInfo;

    std::string ToString() const;
};

/// A failed MAX load or show.
struct MaxErrorInfo {
    /// The MAX error code (204: no fill).
    int Code = 0;
    std::string Message;

    std::string ToString() const;
};

/// The reward a rewarded ad grants.
struct MaxReward {
    std::string Label;
    int Amount = 0;

    std::string ToString() const;
};

} // namespace sdk
