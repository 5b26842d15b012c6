#pragma once

#include "sdk/applovin/AmazonAdRequest.h"

namespace sdk {

/// An Amazon pre-bid request for a banner.
class AmazonBannerAdRequest : public AmazonAdRequest {
public:
    using AmazonAdRequest::AmazonAdRequest;
};

} // namespace sdk
