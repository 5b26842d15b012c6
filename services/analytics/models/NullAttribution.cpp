/*
 * Holds the one shared empty attribution, which is built when it is first requested.
 */
#include "services/analytics/models/NullAttribution.h"

namespace services::models {

const std::shared_ptr<const NullAttribution>& NullAttribution::Instance() {
    static const std::shared_ptr<const NullAttribution> instance(new NullAttribution());
    return instance;
}

} // namespace services::models
