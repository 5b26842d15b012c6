#pragma once

#include "framework/core/ConcurrentEvent.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NotificationDelegate.h"

#include <cstdint>

namespace services {

/// Where the notification module reaches the device.
class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;

    virtual framework::SubscriptionToken AddNotificationReceived(NotificationDelegate handler) = 0;
    virtual void RemoveNotificationReceived(framework::SubscriptionToken token) = 0;
    virtual framework::SubscriptionToken AddNotificationClicked(NotificationDelegate handler) = 0;
    virtual void RemoveNotificationClicked(framework::SubscriptionToken token) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void ScheduleNotification(Notification& notification) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual bool ValidateNotification(const Notification& notification) = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
};

} // namespace services
