#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/analytics/ConversionValue.h"

#include <optional>
#include <string>

namespace services {

/// One entry of the analytics event table: the name every service but Adjust sends, Adjust's
/// event tokens, and an optional conversion value.
struct AnalyticsEvent {
    AnalyticsEvent() = default;
    /// `_overrideAdjustTokenForIOS` is set exactly when `adjustTokenIOS` is not empty.
    AnalyticsEvent(std::string eventToken, std::string androidAdjustToken,
                   const std::string& adjustTokenIOS,
                   std::optional<services::ConversionValue> conversionValue = std::nullopt);

    std::string token;
    std::string _adjustToken;
    bool _overrideAdjustTokenForIOS = false;
    std::string _adjustTokenIOS;
    bool isConversionEvent = false;
    services::ConversionValue ConversionValue;

    /// The iOS token when overridden and not running on Android; the Android token otherwise.
    const std::string& adjustToken() const;
    /// "<token>;<adjust token>[;<iOS token>][;<conversion value>]".
    std::string ToString() const;

    /// Assets that stored the Android token under "adjustToken" load into `_adjustToken`.
    static void DescribeFields(engine::FieldList<AnalyticsEvent>& list);
};

} // namespace services
