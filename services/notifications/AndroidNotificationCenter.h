#pragma once

#include "engine/native/NativeBridge.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "framework/core/ConcurrentEvent.h"

#include <cstdint>
#include <optional>
#include <string>

namespace services {

/// The device's permission to post notifications, as the platform service reports it.
enum class NotificationPermission : std::int32_t {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

std::string EnumName(NotificationPermission permission);

/// The platform's local-notification service, reached through the engine's native bridge: every
/// operation is a call on the native class `kCenterClass` (or on an object it made), so the
/// bridge records it and tests script the device's answers. Main thread only.
class AndroidNotificationCenter {
public:
    static constexpr const char* kCenterClass = "AndroidNotificationCenter";
    static constexpr const char* kChannelClass = "AndroidNotificationChannel";
    static constexpr const char* kNotificationClass = "AndroidNotification";
    /// A permission request (field "Status") and a launch intent (fields "Id" and "Data").
    static constexpr const char* kPermissionRequestClass = "PermissionRequest";
    static constexpr const char* kIntentClass = "NotificationIntent";
    /// The scheduled status of an id that is waiting on the device.
    static constexpr std::int64_t kStatusScheduled = 1;

    /// The notification channel a platform registers.
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        std::string group;
        std::int32_t importance = 3;
        bool canBypassDnd = false;
        bool canShowBadge = false;
        bool enableLights = false;
        bool enableVibration = false;
        std::int32_t lockScreenVisibility = 0;
    };
    /// What the device shows; empty texts and an unset repeat are not passed.
    struct DeviceNotification {
        std::string title;
        std::string text;
        engine::DateTime fireTime;
        std::optional<engine::TimeSpan> repeatInterval;
        std::string intentData;
        std::string smallIcon;
        std::string largeIcon;
    };
    /// The notification that opened or resumed the app.
    struct Intent {
        std::int32_t id = 0;
        std::string data;
    };

    AndroidNotificationCenter() = delete;

    /// An unknown or missing answer reads as `NotRequested`.
    static NotificationPermission UserPermissionToPost();
    /// Shows the system dialog; the request's status is read with `RequestStatus`.
    static engine::NativeObject RequestPermission();
    static NotificationPermission RequestStatus(const engine::NativeObject& request);
    static void RegisterNotificationChannel(const Channel& channel);
    static void Initialize();
    static std::optional<Intent> GetLastNotificationIntent();
    static void SendNotificationWithExplicitId(const DeviceNotification& notification,
                                               const std::string& channelId, std::int32_t id);
    static void CancelScheduledNotification(std::int32_t id);
    static void CancelAllScheduledNotifications();
    static void CancelAllDisplayedNotifications();
    /// -1 unavailable, 0 undetermined, 1 scheduled, 2 delivered.
    static std::int64_t CheckScheduledNotificationStatus(std::int32_t id);

    /// Raised with the id and intent data of a notification delivered while the app runs.
    static framework::ConcurrentEvent<std::int32_t, std::string>& OnNotificationReceived();
    /// The device delivers a notification while the app runs (the simulated device's side).
    static void DeliverNotification(std::int32_t id, const std::string& intentData);
};

} // namespace services
