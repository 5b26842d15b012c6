#include "services/notifications/AndroidNotificationCenter.h"

#include "framework/core/StaticState.h"

namespace services {

using engine::NativeBridge;

std::string EnumName(NotificationPermission permission) {
    switch (permission) {
    case NotificationPermission::NotRequested:
        return "NotRequested";
    case NotificationPermission::Allowed:
        return "Allowed";
    case NotificationPermission::Denied:
        return "Denied";
    case NotificationPermission::DeniedDontAskAgain:
        return "DeniedDontAskAgain";
    case NotificationPermission::RequestPending:
        return "RequestPending";
    case NotificationPermission::NotificationsBlockedForApp:
        return "NotificationsBlockedForApp";
    }
    return std::to_string(static_cast<std::int32_t>(permission));
}

namespace android_notification_center {

NotificationPermission PermissionOf(const engine::NativeResult& answer) {
    const auto value = answer.Ok() ? answer.value.AsInt() : 0;
    if (value < 0 ||
        value > static_cast<std::int64_t>(NotificationPermission::NotificationsBlockedForApp))
        return NotificationPermission::NotRequested;
    return static_cast<NotificationPermission>(value);
}

} // namespace android_notification_center

NotificationPermission AndroidNotificationCenter::UserPermissionToPost() {
    return android_notification_center::PermissionOf(
        NativeBridge::CallStatic(kCenterClass, "UserPermissionToPost"));
}

engine::NativeObject AndroidNotificationCenter::RequestPermission() {
    return NativeBridge::New(kPermissionRequestClass).value.AsObject();
}

NotificationPermission
AndroidNotificationCenter::RequestStatus(const engine::NativeObject& request) {
    return android_notification_center::PermissionOf(NativeBridge::GetField(request, "Status"));
}

void AndroidNotificationCenter::RegisterNotificationChannel(const Channel& channel) {
    const auto made = NativeBridge::New(
        kChannelClass, channel.id, channel.name, channel.description, channel.group,
        channel.importance, channel.canBypassDnd, channel.canShowBadge, channel.enableLights,
        channel.enableVibration, channel.lockScreenVisibility);
    const auto object = made.value.AsObject();
    NativeBridge::CallStatic(kCenterClass, "RegisterNotificationChannel", object);
    NativeBridge::Release(object);
}

void AndroidNotificationCenter::Initialize() {
    NativeBridge::CallStatic(kCenterClass, "Initialize");
}

std::optional<AndroidNotificationCenter::Intent>
AndroidNotificationCenter::GetLastNotificationIntent() {
    const auto answer = NativeBridge::CallStatic(kCenterClass, "GetLastNotificationIntent");
    const auto intent = answer.value.AsObject();
    if (!answer.Ok() || intent.IsNull()) return std::nullopt;
    return Intent{static_cast<std::int32_t>(NativeBridge::GetField(intent, "Id").value.AsInt()),
                  NativeBridge::GetField(intent, "Data").value.AsString()};
}

void AndroidNotificationCenter::SendNotificationWithExplicitId(
    const DeviceNotification& notification, const std::string& channelId, std::int32_t id) {
    const auto object = NativeBridge::New(kNotificationClass, notification.title, notification.text,
                                          notification.fireTime.ToInvariantString())
                            .value.AsObject();
    if (notification.repeatInterval)
        NativeBridge::Call(object, "setRepeatInterval", notification.repeatInterval->ToString());
    if (!notification.intentData.empty())
        NativeBridge::Call(object, "setIntentData", notification.intentData);
    if (!notification.smallIcon.empty())
        NativeBridge::Call(object, "setSmallIcon", notification.smallIcon);
    if (!notification.largeIcon.empty())
        NativeBridge::Call(object, "setLargeIcon", notification.largeIcon);
    NativeBridge::CallStatic(kCenterClass, "SendNotificationWithExplicitID", object, channelId, id);
    NativeBridge::Release(object);
}

void AndroidNotificationCenter::CancelScheduledNotification(std::int32_t id) {
    NativeBridge::CallStatic(kCenterClass, "CancelScheduledNotification", id);
}

void AndroidNotificationCenter::CancelAllScheduledNotifications() {
    NativeBridge::CallStatic(kCenterClass, "CancelAllScheduledNotifications");
}

void AndroidNotificationCenter::CancelAllDisplayedNotifications() {
    NativeBridge::CallStatic(kCenterClass, "CancelAllDisplayedNotifications");
}

std::int64_t AndroidNotificationCenter::CheckScheduledNotificationStatus(std::int32_t id) {
    const auto answer =
        NativeBridge::CallStatic(kCenterClass, "CheckScheduledNotificationStatus", id);
    return answer.Ok() ? answer.value.AsInt(-1) : -1;
}

framework::ConcurrentEvent<std::int32_t, std::string>&
AndroidNotificationCenter::OnNotificationReceived() {
    static auto* event = [] {
        auto* made = new framework::ConcurrentEvent<std::int32_t, std::string>();
        framework::StaticState::Register([made] { made->Clear(); });
        return made;
    }();
    return *event;
}

void AndroidNotificationCenter::DeliverNotification(std::int32_t id,
                                                    const std::string& intentData) {
    OnNotificationReceived().Raise(id, intentData);
}

} // namespace services
