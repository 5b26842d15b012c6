#pragma once

#include "services/notifications/INotificationPlatform.h"

namespace services {

/// The received and clicked events of a platform, added to and removed from by token.
class NotificationPlatformEvents : public INotificationPlatform {
public:
    framework::SubscriptionToken AddNotificationReceived(NotificationDelegate handler) override {
        return notificationReceived_.Subscribe(std::move(handler));
    }
    void RemoveNotificationReceived(framework::SubscriptionToken token) override {
        notificationReceived_.Unsubscribe(token);
    }
    framework::SubscriptionToken AddNotificationClicked(NotificationDelegate handler) override {
        return notificationClicked_.Subscribe(std::move(handler));
    }
    void RemoveNotificationClicked(framework::SubscriptionToken token) override {
        notificationClicked_.Unsubscribe(token);
    }

protected:
    framework::ConcurrentEvent<std::int32_t, std::string> notificationReceived_;
    framework::ConcurrentEvent<std::int32_t, std::string> notificationClicked_;
};

} // namespace services
