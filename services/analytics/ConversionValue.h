#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>
#include <string>

namespace services {

enum class CoarseValue : std::int32_t { Low = 0, Medium = 1, High = 2 };

/// A conversion value an event table entry may carry.
struct ConversionValue {
    ConversionValue() = default;
    ConversionValue(int fineValue, services::CoarseValue coarseValue, bool lockWindow)
        : FineValue(fineValue), _coarseValue(coarseValue), LockWindow(lockWindow) {}
    ConversionValue(int fineValue, int coarseValue, bool lockWindow)
        : ConversionValue(fineValue, static_cast<services::CoarseValue>(coarseValue), lockWindow) {}

    int FineValue = 0;
    services::CoarseValue _coarseValue = services::CoarseValue::Low;
    bool LockWindow = false;

    /// The coarse value's name in lower case ("low", "medium", "high").
    std::string CoarseValue() const;
    /// "<fine>;<coarse>;<True|False>", such as "5;medium;False".
    std::string ToString() const;

    bool operator==(const ConversionValue&) const = default;

    static void DescribeFields(engine::FieldList<ConversionValue>& list);
};

} // namespace services
