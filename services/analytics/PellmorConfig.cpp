/*
 * Checks the event table for the settings editor and lists the fields under which the settings are
 * described. Both functions only pass work on: the per-entry rules sit in UtilityExtensions, the
 * common fields in ModuleConfig.
 */
#include "services/analytics/PellmorConfig.h"

#include "services/analytics/UtilityExtensions.h"

namespace services {

bool PellmorConfig::ValidateEvents(const EventTable* eventList, std::string& errorMessage,
                                   EditorMessageType& kind) {
    if (!eventList) return true;
    errorMessage.clear();
    kind = EditorMessageType::None;
    // The same message and kind go into each call, so findings from several entries can share
    // them. A null entry is still passed on, as a null pointer with its key.
    for (const auto& [key, analyticsEvent] : *eventList)
        UtilityExtensions::ValidateEvent(key, analyticsEvent ? &*analyticsEvent : nullptr,
                                         errorMessage, kind);
    // The verdict rests on the kind alone; the message text is not looked at.
    return kind == EditorMessageType::None;
}

void PellmorConfig::DescribeFields(engine::FieldList<PellmorConfig>& list) {
    ModuleConfig::DescribeFields(list);
    // The listed name differs from the member name here, so renaming the member must leave this
    // text as it is.
    list.Add("Enabled", &PellmorConfig::IsEnabled);
    list.Add("UseDefaultTimeoutForServices", &PellmorConfig::UseDefaultTimeoutForServices);
    list.Add("CustomTimeoutForServices", &PellmorConfig::CustomTimeoutForServices);
    list.Add("events", &PellmorConfig::events);
    list.Add("DefaultECPMEventTag", &PellmorConfig::DefaultECPMEventTag);
    list.Add("DefaultECPMEventFormatter", &PellmorConfig::DefaultECPMEventFormatter);
    list.Add("DefaultCumulativeRevenueEventTag", &PellmorConfig::DefaultCumulativeRevenueEventTag);
    list.Add("DefaultCumulativeRevenueEventFormatter",
             &PellmorConfig::DefaultCumulativeRevenueEventFormatter);
    list.Add("DefaultCumulativeRevenueCountEventTag",
             &PellmorConfig::DefaultCumulativeRevenueCountEventTag);
    list.Add("DefaultCumulativeRevenueCountEventFormatter",
             &PellmorConfig::DefaultCumulativeRevenueCountEventFormatter);
    list.Add("DefaultIAPEventTag", &PellmorConfig::DefaultIAPEventTag);
    list.Add("DefaultLevelEventTag", &PellmorConfig::DefaultLevelEventTag);
    list.Add("DefaultLevelEventFormatter", &PellmorConfig::DefaultLevelEventFormatter);
    list.Add("DefaultAdImpressionEventTag", &PellmorConfig::DefaultAdImpressionEventTag);
}

} // namespace services
