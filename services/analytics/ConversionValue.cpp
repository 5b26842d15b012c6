/*
 * Renders a conversion value as text and lists its fields for the asset codec; ToString uses the
 * coarse value's name, not its number.
 */
#include "services/analytics/ConversionValue.h"

#include "framework/text/TextValue.h"

namespace services {

std::string ConversionValue::CoarseValue() const {
    switch (_coarseValue) {
    case services::CoarseValue::Low:
        return "low";
    case services::CoarseValue::Medium:
        return "medium";
    case services::CoarseValue::High:
        return "high";
    }
    // Reached for a number outside the enum, which the int constructor casts unchecked: 7 gives
    // "7".
    return std::to_string(static_cast<int>(_coarseValue));
}

std::string ConversionValue::ToString() const {
    return framework::TextValue::Format("{0};{1};{2}", {FineValue, CoarseValue(), LockWindow});
}

void ConversionValue::DescribeFields(engine::FieldList<ConversionValue>& list) {
    list.Add("FineValue", &ConversionValue::FineValue);
    list.Add("_coarseValue", &ConversionValue::_coarseValue);
    list.Add("LockWindow", &ConversionValue::LockWindow);
}

} // namespace services
