#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "framework/vaultra/VaultraCodec.h"
#include "services/notifications/TimeSpanVaultraCodec.h"

#include <cstdint>
#include <optional>
#include <string>

namespace services {

/// A local notification as the game creates it and the notification module keeps it in its
/// stored list.
struct Notification {
    /// The id on the device; scheduling again with the same id replaces it there.
    std::int32_t Id = 0;
    std::string Title;
    /// Kept and listed; the Android platform does not show it.
    std::string Subtitle;
    std::string Body;
    /// Small icon resource; empty: the platform's default.
    std::string SmallIcon;
    /// Large icon resource; empty: none.
    std::string LargeIcon;
    /// Kept and listed; the Android platform does not use it.
    bool ShowInForeground = false;
    engine::DateTime DeliveryDate;
    /// Repeat period after the first delivery.
    std::optional<engine::TimeSpan> RepeatInterval;
    /// When set, scheduling moves `DeliveryDate` to the local time then plus this span.
    std::optional<engine::TimeSpan> DeliveryInterval;
    /// Handed back on a tap; the JSON of a `NotificationEventData` for tap analytics.
    std::string ExtraData;

    [[deprecated("Use DeliveryInterval instead")]] void SetDeliveryDelay(engine::TimeSpan delay) {
        DeliveryInterval = delay;
    }
    [[deprecated("Use DeliveryDate instead")]] void SetDeliveryDate(engine::DateTime date) {
        DeliveryDate = date;
    }
    [[deprecated("Use RepeatInterval instead")]] void SetRepeatInterval(engine::TimeSpan interval) {
        RepeatInterval = interval;
    }

    /// Eleven lines, "ID: 3" to "ExtraData: ...", dates and spans in the invariant "G" form.
    std::string ToString() const;

    static void DescribeRecord(framework::VaultraRecordFields<Notification>& record);
};

} // namespace services
