#include "services/notifications/Nudget.h"

#include "engine/routine/Waits.h"
#include "engine/scene/StartupHooks.h"
#include "engine/time/Time.h"
#include "framework/module/RemoteConfigurationGate.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/notifications/AndroidNotificationPlatform.h"
#include "services/notifications/NotificationEventData.h"
#include "services/remoteconfig/Dorvish.h"

#include <exception>

namespace services {

void Nudget::Initialize(SetResult setResult) {
    setResult_ = std::move(setResult);
    if (!Dorvish::Instance().Ready())
        logger_->Warn("Dorvish is required for Nudget. Will continue after Dorvish initialization");
    framework::RemoteConfigurationGate::WhenReady([this](framework::InitializationResult) {
        startRoutine_ = framework::Coroutines::Extensions::Start(Start());
    });
}

engine::Routine Nudget::Start() {
    const auto permission = AndroidNotificationCenter::UserPermissionToPost();
    switch (permission) {
    case NotificationPermission::Allowed:
        break;
    case NotificationPermission::Denied:
    case NotificationPermission::DeniedDontAskAgain:
    case NotificationPermission::NotificationsBlockedForApp:
        SetFailureReason(framework::FailureReason::Disabled);
        setResult_(framework::InitializationResult::FailedToInitialize);
        co_return;
    case NotificationPermission::NotRequested: {
        userResponseStart_ = engine::DateTime::UtcNow();
        const auto request = AndroidNotificationCenter::RequestPermission();
        const auto status = [request] { return AndroidNotificationCenter::RequestStatus(request); };
        co_await WhilePending(status, std::nullopt);
        logger_->DebugFormat("PermissionRequest: {0}", {EnumName(status())});
        userResponseDuration_ = (engine::DateTime::UtcNow() - userResponseStart_).TotalSeconds();
        break;
    }
    case NotificationPermission::RequestPending: {
        auto config = Config();
        co_await WhilePending(&AndroidNotificationCenter::UserPermissionToPost,
                              config ? config->pendingPermissionTimeout : 0.0);
        break;
    }
    }
    platform_ = std::make_unique<AndroidNotificationPlatform>(
        [this](std::int32_t id, const std::string& data) { OnNotificationClicked(id, data); },
        [this](std::int32_t id, const std::string& data) { OnNotificationReceived(id, data); });
    co_await OpenStore();
}

engine::Routine Nudget::WhilePending(std::function<NotificationPermission()> status,
                                     std::optional<double> limit) {
    const double start = engine::Time::UnscaledElapsed();
    while (status() == NotificationPermission::RequestPending &&
           (!limit || engine::Time::UnscaledElapsed() - start < *limit))
        co_await engine::NextFrame();
}

engine::Routine Nudget::OpenStore() {
    std::shared_ptr<framework::Vaultra> store;
    try {
        store = co_await framework::Vaultra::PreferencesAsync(kStoreId, {}, true);
    } catch (const std::exception& error) {
        logger_->Error(error.what());
        setResult_(framework::InitializationResult::FailedToInitialize);
        co_return;
    }
    framework::MainThreadDispatcher::Instance()->Enqueue([this, store] {
        vaultra_ = store;
        // A read before the store was open cached nothing that is stored.
        notifications_.reset();
        setResult_(framework::InitializationResult::Initialized);
    });
}

void Nudget::ScheduleNotification(Notification& notification, bool overrideIfAlreadyExists) {
    auto& module = Instance();
    if (!module.Ready()) return;
    if (overrideIfAlreadyExists) CancelNotification(notification);
    module.platform_->ScheduleNotification(notification);
    module.logger_->DebugFormat("Scheduled Notification ID: {0}", {notification.Id});
}

void Nudget::CancelNotification(const Notification& notification) {
    CancelNotification(notification.Id);
}

void Nudget::CancelNotification(std::int32_t id) {
    auto& module = Instance();
    if (!module.Ready()) return;
    module.platform_->CancelNotification(id);
    module.logger_->DebugFormat("Canceled Notification ID: {0}", {id});
}

void Nudget::CancelAllScheduledNotifications() {
    auto& module = Instance();
    if (!module.Ready()) return;
    module.platform_->CancelAllScheduledNotifications();
    module.logger_->Debug("All scheduled notifications are canceled.");
}

void Nudget::CancelAllDisplayedNotifications() {
    auto& module = Instance();
    if (!module.Ready()) return;
    module.platform_->CancelAllDeliveredNotifications();
    module.logger_->Debug("All displayed notifications are canceled.");
}

bool Nudget::ValidateNotification(const Notification& notification) {
    auto* platform = Platform();
    return platform && platform->ValidateNotification(notification);
}

bool Nudget::IsNotificationTimeInvalid(const engine::DateTime& target) {
    const auto config = Config();
    const float start = config ? config->timeRangeStart : NudgetConfig{}.timeRangeStart;
    const float end = config ? config->timeRangeEnd : NudgetConfig{}.timeRangeEnd;
    const float time =
        static_cast<float>(target.Hour()) + static_cast<float>(target.Minute()) / 60.f;
    return time < start || time > end;
}

std::vector<Notification>& Nudget::ScheduledNotifications() {
    auto& module = Instance();
    if (!module.notifications_) {
        module.notifications_ =
            module.vaultra_ ? module.vaultra_->Get<std::vector<Notification>>(kNotificationsKey, {})
                            : std::vector<Notification>{};
    }
    return *module.notifications_;
}

void Nudget::SetScheduledNotifications(std::vector<Notification> notifications) {
    Instance().notifications_ = std::move(notifications);
    SaveNotifications();
}

void Nudget::SaveNotifications() {
    auto& module = Instance();
    if (module.vaultra_) module.vaultra_->Set(kNotificationsKey, ScheduledNotifications());
}

void Nudget::OnNotificationClicked(std::int32_t id, const std::string& data) {
    logger_->DebugFormat("{0} ID: {1}; Data: {2}", {"OnNotificationClicked", id, data});
    notificationClicked_.Raise(id, data);
    if (data.empty()) return;
    try {
        ReportTap(data);
    } catch (const std::exception& error) {
        logger_->Error(error.what());
    }
}

void Nudget::ReportTap(const std::string& data) {
    const auto event = NotificationEventData::FromJson(data);
    if (!event || event->Name.empty()) return;
    const auto pellmor = Pellmor::Config();
    const bool known = pellmor && pellmor->events.contains(event->Name);
    if (known) {
        if (auto adjust = Pellmor::Service<IAdjustAnalyticsService>())
            adjust->SendCustom(event->Name, event->Parameters);
    } else {
        logger_->Error(event->Name + " doesn't exist in PellmorEvents.");
    }
    if (auto firebase = Pellmor::Service<IFirebaseAnalyticsService>())
        firebase->SendCustom(event->Name, event->Parameters);
}

void Nudget::OnNotificationReceived(std::int32_t id, const std::string& data) {
    logger_->DebugFormat("{0} ID: {1}; Data: {2}", {"OnNotificationReceived", id, data});
    notificationReceived_.Raise(id, data);
}

void Nudget::RunStartupHook() {
    Module::RunStartupHook([](const std::shared_ptr<NudgetConfig>& config) {
        Dorvish::RegisterConfig(
            RemoteBoundAsset::Of(config, &NudgetConfig::DescribeRemoteSettings));
    });
}

void Nudget::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &Nudget::RunStartupHook);
}

} // namespace services
