/*
 * Keeps one daily reminder pending while the player is away. Losing focus clears what was
 * scheduled and draws a new text; regaining focus clears it again only during the first levels.
 * Texts and the wanted hour come from the studio settings, and nothing is scheduled before
 * Initialize has run.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "game/core/GameManager.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/levels/LevelManager.h"
#include "services/notifications/Notification.h"
#include "services/notifications/Nudget.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NotificationManager);

namespace notification_manager {
constexpr const char* kBodySuffix = "\xF0\x9F\xA7\x90"; // U+1F9D0
constexpr int kFirstLevelsWithoutReminder = 2;
} // namespace notification_manager

void NotificationManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    isInitialized_ = true;
}

// Returns a borrowed pointer, null when there is no root or no settings, so callers check it. The
// static root stands in while the cached one is unset.
const game::FernvaleConfig* NotificationManager::Config() const {
    const auto& root = GameManager ? GameManager : game::GameManager::Instance;
    return root ? root->FernvaleConfig().get() : nullptr;
}

void NotificationManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        // The next draw may carry another id, so the earlier reminder is cleared first; otherwise
        // reminders with different ids could pile up.
        services::Nudget::CancelAllScheduledNotifications();
        ScheduleRandomNotification();
        return;
    }
    const auto levels = game::GameManager::LevelsOf(GameManager);
    // Level index 0 or 1 cancels the reminder; from index 2 on it stays scheduled after the player
    // returns.
    if (levels && levels->CurrentLevelIndex() < notification_manager::kFirstLevelsWithoutReminder)
        services::Nudget::CancelAllScheduledNotifications();
}

void NotificationManager::ScheduleRandomNotification() {
    if (!isInitialized_) return;
    const auto* config = Config();
    // The empty list is refused here because Random needs at least one element.
    if (!config || config->NotificationData().empty()) {
        engine::EngineLog::Error("NotificationManager: no notification texts to draw from");
        return;
    }
    const auto& data = Random(config->NotificationData());
    services::Notification notification;
    notification.Id = data.id;
    notification.Title = LocalizationManagerFV::GetTranslationByKey(data.title);
    notification.Body = LocalizationManagerFV::GetTranslationByKey(data.body) +
                        notification_manager::kBodySuffix;
    notification.SmallIcon = "icon_0";
    notification.LargeIcon = "icon_1";
    notification.DeliveryDate = GetDateTime();
    notification.RepeatInterval = engine::TimeSpan::FromHours(24);
    services::Nudget::ScheduleNotification(notification, true);
}

// Adds whole hours only, so minutes and seconds carry over. With a desired hour of 18, 15:20 gives
// 3 hours and 18:20 today; 20:20 gives -2 + 24 = 22 hours and 18:20 tomorrow. Without settings the
// default hour of a fresh FernvaleConfig is used.
engine::DateTime NotificationManager::GetDateTime() const {
    const auto now = engine::DateTime::Now();
    const auto* config = Config();
    const int desired = config ? config->DesiredHour() : game::FernvaleConfig{}.desiredHour;
    const int hour = now.Hour();
    int hours = desired - hour;
    // A difference of 0 would make the reminder due immediately, so a full day is added instead.
    if (desired == hour)
        hours = 24;
    else if (desired < hour)
        hours += 24;
    return now + engine::TimeSpan::FromHours(hours);
}

} // namespace game
