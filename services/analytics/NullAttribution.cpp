/*
 * Builds the one shared instance on first use, through a local subclass because the constructor is
 * protected.
 */
#include "services/analytics/NullAttribution.h"

namespace services {

const std::shared_ptr<const NullAttribution>& NullAttribution::Instance() {
    struct Made : NullAttribution {};
    static const std::shared_ptr<const NullAttribution> instance = std::make_shared<Made>();
    return instance;
}

} // namespace services
