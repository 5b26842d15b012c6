#pragma once

#include "sdk/applovin/AmazonAdRequest.h"

namespace sdk {

/// An Amazon pre-bid request for a full-screen video.
class AmazonVideoAdRequest : public AmazonAdRequest {
public:
    using AmazonAdRequest::AmazonAdRequest;
};

} // namespace sdk
