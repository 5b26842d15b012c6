#pragma once

#include "services/notifications/AndroidNotificationCenter.h"
#include "services/notifications/NotificationPlatformEvents.h"

namespace services {

/// The notification platform over the device's local-notification service: one channel, the
/// notifications sent under their own ids, and the module's stored list kept in step with what
/// it schedules and cancels. The notification that opened the app is reported as a tap when the
/// platform is made and again at every change of the paused state, for as long as the device
/// keeps answering with it.
class AndroidNotificationPlatform : public NotificationPlatformEvents {
public:
    /// Subscribes to the paused state and to the device's received callback, registers the
    /// channel, starts the device's service and reports the launch intent.
    AndroidNotificationPlatform(NotificationDelegate notificationClicked,
                                NotificationDelegate notificationReceived);
    ~AndroidNotificationPlatform() override;
    AndroidNotificationPlatform(const AndroidNotificationPlatform&) = delete;
    AndroidNotificationPlatform& operator=(const AndroidNotificationPlatform&) = delete;

    void CancelAllScheduledNotifications() override;
    /// Sets `DeliveryDate` from `DeliveryInterval` when that is set; a date outside the delivery
    /// window is refused with an Error line.
    void ScheduleNotification(Notification& notification) override;
    void CancelNotification(std::int32_t id) override;
    /// True only for an id the device reports as scheduled.
    bool ValidateNotification(const Notification& notification) override;
    void CancelAllDeliveredNotifications() override;

private:
    void CheckLaunchIntent();

    AndroidNotificationCenter::Channel channel_;
    framework::SubscriptionToken pauseSubscription_ = 0;
    framework::SubscriptionToken receivedSubscription_ = 0;
};

} // namespace services
