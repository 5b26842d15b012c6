#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/EditorMessageType.h"

#include <map>
#include <optional>
#include <string>

namespace services {

/// The analytics module's settings, read from "Config/PellmorConfig": the event table and the
/// tags and number formats of the event-name builders. A format is a composite-format item
/// format ("D3"); empty means the plain decimal text.
struct PellmorConfig : framework::ModuleConfig {
    /// Logical event name to its entry; an entry may be null in the asset.
    using EventTable = std::map<std::string, std::optional<AnalyticsEvent>>;

    bool IsEnabled = true;
    /// Carried for the settings page; nothing reads them.
    bool UseDefaultTimeoutForServices = true;
    int CustomTimeoutForServices = 10;
    EventTable events;
    std::string DefaultECPMEventTag = "ecpmGreaterThan";
    std::string DefaultECPMEventFormatter;
    std::string DefaultCumulativeRevenueEventTag = "cumulativeRevenueGreaterThan";
    std::string DefaultCumulativeRevenueEventFormatter;
    std::string DefaultCumulativeRevenueCountEventTag = "cumulativeRevenueCountGreaterThan";
    std::string DefaultCumulativeRevenueCountEventFormatter;
    std::string DefaultIAPEventTag = "iap_";
    std::string DefaultLevelEventTag = "level";
    std::string DefaultLevelEventFormatter;
    std::string DefaultAdImpressionEventTag = "adimpsx";

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return true; }

    /// The settings editor's check of the event table: a null table is valid and leaves the
    /// outputs alone; otherwise the message and kind restart empty and every entry is checked.
    /// True when no entry added a message.
    static bool ValidateEvents(const EventTable* eventList, std::string& errorMessage,
                               EditorMessageType& kind);

    static void DescribeFields(engine::FieldList<PellmorConfig>& list);
};

} // namespace services
