#include "services/notifications/AndroidNotificationPlatform.h"

#include "engine/application/Application.h"
#include "framework/runtime/PauseStateManager.h"
#include "framework/text/TextValue.h"
#include "services/notifications/Nudget.h"

#include <algorithm>

namespace services {

AndroidNotificationPlatform::AndroidNotificationPlatform(
    NotificationDelegate notificationClicked, NotificationDelegate notificationReceived) {
    if (notificationClicked) notificationClicked_.Subscribe(std::move(notificationClicked));
    if (notificationReceived) notificationReceived_.Subscribe(std::move(notificationReceived));
    channel_.id = engine::Application::Identifier() + "_notifications";
    channel_.name = engine::Application::ProductName() + " Notification Channel";
    channel_.description = "Application local notifications";
    pauseSubscription_ = framework::PauseStateManager::Paused().Subscribe([this](bool init, bool) {
        if (!init) CheckLaunchIntent();
    });
    receivedSubscription_ = AndroidNotificationCenter::OnNotificationReceived().Subscribe(
        [this](std::int32_t id, const std::string& data) {
            notificationReceived_.Raise(id, data);
        });
    AndroidNotificationCenter::RegisterNotificationChannel(channel_);
    AndroidNotificationCenter::Initialize();
    CheckLaunchIntent();
}

AndroidNotificationPlatform::~AndroidNotificationPlatform() {
    framework::PauseStateManager::Paused().Unsubscribe(pauseSubscription_);
    AndroidNotificationCenter::OnNotificationReceived().Unsubscribe(receivedSubscription_);
}

void AndroidNotificationPlatform::CheckLaunchIntent() {
    const auto intent = AndroidNotificationCenter::GetLastNotificationIntent();
    if (intent) notificationClicked_.Raise(intent->id, intent->data);
}

void AndroidNotificationPlatform::ScheduleNotification(Notification& notification) {
    if (notification.DeliveryInterval)
        notification.DeliveryDate = engine::DateTime::Now() + *notification.DeliveryInterval;
    if (Nudget::IsNotificationTimeInvalid(notification.DeliveryDate)) {
        Nudget::Instance().Logger().ErrorFormat(
            "Notification {0} won't be scheduled due to invalid delivery date: {1}",
            {notification.Id, notification.DeliveryDate.ToString()});
        return;
    }
    AndroidNotificationCenter::SendNotificationWithExplicitId(
        {.title = notification.Title,
         .text = notification.Body,
         .fireTime = notification.DeliveryDate,
         .repeatInterval = notification.RepeatInterval,
         .intentData = notification.ExtraData,
         .smallIcon = notification.SmallIcon,
         .largeIcon = notification.LargeIcon},
        channel_.id, notification.Id);
    Nudget::ScheduledNotifications().push_back(notification);
    Nudget::SaveNotifications();
}

void AndroidNotificationPlatform::CancelNotification(std::int32_t id) {
    AndroidNotificationCenter::CancelScheduledNotification(id);
    std::erase_if(Nudget::ScheduledNotifications(),
                  [id](const Notification& notification) { return notification.Id == id; });
    Nudget::SaveNotifications();
}

void AndroidNotificationPlatform::CancelAllScheduledNotifications() {
    AndroidNotificationCenter::CancelAllScheduledNotifications();
    Nudget::ScheduledNotifications().clear();
    Nudget::SaveNotifications();
}

bool AndroidNotificationPlatform::ValidateNotification(const Notification& notification) {
    return AndroidNotificationCenter::CheckScheduledNotificationStatus(notification.Id) ==
           AndroidNotificationCenter::kStatusScheduled;
}

void AndroidNotificationPlatform::CancelAllDeliveredNotifications() {
    AndroidNotificationCenter::CancelAllDisplayedNotifications();
}

} // namespace services
