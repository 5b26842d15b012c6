#pragma once

#include "services/ads/AdOpError.h"

#include <optional>
#include <string>

namespace services {

/// An ad error: what went wrong and in which operation.
class AdErrorDTO {
public:
    std::optional<std::string> Reason;
    AdOpError OpType = AdOpError::Unspecified;
};

} // namespace services
