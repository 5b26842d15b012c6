/*
 * Turns whichever type the variant holds into text through TextValue, handling the empty
 * alternative apart because it has no value to pass on.
 */
#include "services/analytics/AnalyticsValue.h"

#include "framework/text/TextValue.h"

namespace services {

std::string AnalyticsValue::Text() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else
                return framework::TextValue(value).Text();
        },
        value_);
}

} // namespace services
