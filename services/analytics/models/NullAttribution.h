#pragma once

#include "services/analytics/NullAttribution.h"

#include <memory>
#include <string>

namespace services::models {

/// The models' empty attribution: the same answers as `services::NullAttribution`, and an empty
/// device id. It has its own instance; the Adjust service never uses it.
class NullAttribution : public services::NullAttribution {
public:
    static const std::shared_ptr<const NullAttribution>& Instance();

    std::string adid() const { return {}; }

private:
    NullAttribution() = default;
};

} // namespace services::models
