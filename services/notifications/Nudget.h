#pragma once

#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "framework/core/ConcurrentEvent.h"
#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/IUserResponseHandler.h"
#include "framework/module/Module.h"
#include "framework/vaultra/Vaultra.h"
#include "services/notifications/AndroidNotificationCenter.h"
#include "services/notifications/INotificationPlatform.h"
#include "services/notifications/Notification.h"
#include "services/notifications/NudgetConfig.h"
#include "services/notifications/NudgetDebugger.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// The local-notification module: asks for the permission to post notifications, schedules and
/// cancels them through its platform, keeps what it scheduled in the encrypted store "Nudget"
/// and reports taps on its notifications to analytics.
///
/// Calls made before the module is ready are ignored without a log line. A start with the
/// permission denied, or notifications blocked for the app, fails with `Disabled`; a refusal in
/// the module's own dialog still ends `Initialized`. A request already pending at the start is
/// waited for, once a frame, for at most `pendingPermissionTimeout` seconds.
class Nudget : public framework::Module<Nudget, NudgetConfig, NudgetDebugger>,
               public framework::IUserResponseHandler {
public:
    static constexpr const char* kLoggerName = "Nudget";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// The encrypted store and its key for the scheduled list.
    static constexpr const char* kStoreId = "Nudget";
    static constexpr const char* kNotificationsKey = "ScheduledNotifications";

    using Module::Initialize;
    using NotificationEvent = framework::ConcurrentEvent<std::int32_t, std::string>;

    /// With override, cancels the id first; the platform refuses dates outside the window and
    /// writes a computed delivery date into `notification`.
    static void ScheduleNotification(Notification& notification, bool overrideIfAlreadyExists);
    static void CancelNotification(const Notification& notification);
    static void CancelNotification(std::int32_t id);
    static void CancelAllScheduledNotifications();
    static void CancelAllDisplayedNotifications();
    /// Whether the device has that id scheduled; false before the platform exists.
    static bool ValidateNotification(const Notification& notification);
    /// True for a time of day outside [`timeRangeStart`, `timeRangeEnd`] (seconds ignored).
    static bool IsNotificationTimeInvalid(const engine::DateTime& target);
    /// The stored list, read once from the store and cached; empty before the store is open.
    static std::vector<Notification>& ScheduledNotifications();
    static void SetScheduledNotifications(std::vector<Notification> notifications);
    /// Writes the cached list into the store.
    static void SaveNotifications();

    static NotificationEvent& NotificationClicked() { return Instance().notificationClicked_; }
    static NotificationEvent& NotificationReceived() { return Instance().notificationReceived_; }
    /// The platform, once the start has passed the permission step.
    static INotificationPlatform* Platform() { return Instance().platform_.get(); }
    /// The device's push token, which the Adjust service passes on once this module has
    /// started. No platform here delivers one, so it stays empty unless set.
    static const std::string& DeviceToken() { return Instance().deviceToken_; }
    static void SetDeviceToken(std::string token) { Instance().deviceToken_ = std::move(token); }

    const framework::ILog& Logger() const override { return *logger_; }
    double UserResponseDuration() const override { return userResponseDuration_; }

    /// The start-up hook before the first scene: the debug page, the configuration handed to
    /// remote configuration, and the start when the settings say `AutoInitialize`.
    static void RunStartupHook();
    static void RegisterHooks();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Nudget>;
    Nudget() = default;

    engine::Routine Start();
    /// Polls the status once a frame while it is pending, for at most `limit` seconds when given.
    static engine::Routine WhilePending(std::function<NotificationPermission()> status,
                                        std::optional<double> limit);
    engine::Routine OpenStore();
    void OnNotificationClicked(std::int32_t id, const std::string& data);
    void OnNotificationReceived(std::int32_t id, const std::string& data);
    void ReportTap(const std::string& data);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    NotificationEvent notificationClicked_;
    NotificationEvent notificationReceived_;
    SetResult setResult_;
    std::unique_ptr<INotificationPlatform> platform_;
    std::shared_ptr<framework::Vaultra> vaultra_;
    std::string deviceToken_;
    std::optional<std::vector<Notification>> notifications_;
    engine::DateTime userResponseStart_;
    double userResponseDuration_ = 0.0;
    engine::RoutineHandle startRoutine_;
};

} // namespace services
