#pragma once

#include "services/notifications/NotificationPlatformEvents.h"

namespace services {

/// A platform that does nothing: its events are never raised and no notification is valid.
class NullNotificationPlatform : public NotificationPlatformEvents {
public:
    static NullNotificationPlatform& Instance();

    void CancelAllScheduledNotifications() override {}
    void ScheduleNotification(Notification&) override {}
    void CancelNotification(std::int32_t) override {}
    bool ValidateNotification(const Notification&) override { return false; }
    void CancelAllDeliveredNotifications() override {}

    void Initialize() {}
    void CancelScheduledNotification(std::int32_t) {}
    void Dispose() {}
};

} // namespace services
