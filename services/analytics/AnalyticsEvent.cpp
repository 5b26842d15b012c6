/*
 * Builds event table entries, picks the Adjust token for the running platform, renders an entry as
 * text and lists its fields for the asset codec. The constructor sets each flag together with the
 * field it guards, and the code that reads an entry tests the flag, not the field.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "engine/application/Application.h"

namespace services {

AnalyticsEvent::AnalyticsEvent(std::string eventToken, std::string androidAdjustToken,
                               const std::string& adjustTokenIOS,
                               std::optional<services::ConversionValue> conversionValue)
    : token(std::move(eventToken)), _adjustToken(std::move(androidAdjustToken)),
      _overrideAdjustTokenForIOS(!adjustTokenIOS.empty()),
      isConversionEvent(conversionValue.has_value()) {
    if (_overrideAdjustTokenForIOS) _adjustTokenIOS = adjustTokenIOS;
    if (conversionValue) ConversionValue = *conversionValue;
}

const std::string& AnalyticsEvent::adjustToken() const {
    // The test is for "not Android" rather than for iOS, so a desktop run with an override also
    // gets the iOS token.
    if (_overrideAdjustTokenForIOS &&
        engine::Application::Platform() != engine::RuntimePlatform::Android)
        return _adjustTokenIOS;
    return _adjustToken;
}

std::string AnalyticsEvent::ToString() const {
    std::string text = token + ";" + _adjustToken;
    // Optional parts are left out whole: "a", "b", "c" and a value of 5, medium, unlocked give
    // "a;b;c;5;medium;False", and without override or conversion just "a;b".
    if (_overrideAdjustTokenForIOS) text += ";" + _adjustTokenIOS;
    if (isConversionEvent) text += ";" + ConversionValue.ToString();
    return text;
}

void AnalyticsEvent::DescribeFields(engine::FieldList<AnalyticsEvent>& list) {
    list.Add("token", &AnalyticsEvent::token);
    list.Add("_adjustToken", &AnalyticsEvent::_adjustToken);
    list.Add("adjustToken", &AnalyticsEvent::_adjustToken);
    list.Add("_overrideAdjustTokenForIOS", &AnalyticsEvent::_overrideAdjustTokenForIOS);
    list.Add("_adjustTokenIOS", &AnalyticsEvent::_adjustTokenIOS);
    list.Add("isConversionEvent", &AnalyticsEvent::isConversionEvent);
    list.Add("ConversionValue", &AnalyticsEvent::ConversionValue);
}

} // namespace services
