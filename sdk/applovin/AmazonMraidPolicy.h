#pragma once

namespace sdk {

/// Which MRAID support the Amazon pre-bid SDK announces.
enum class AmazonMraidPolicy {
    AUTO_DETECT = 0,
    MOPUB = 1,
    DFP = 2,
    CUSTOM = 3,
    NONE = 4,
};

} // namespace sdk
