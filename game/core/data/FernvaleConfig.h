#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/remoteconfig/RemoteSettingFields.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One daily-notification text: `title` and `body` are localization keys.
struct NotificationData {
    int id = 0;
    std::string emoji;
    std::string title;
    std::string body;

    static void DescribeFields(engine::FieldList<NotificationData>& fields);
};

/// The studio settings the game reads at run time: the configuration asset
/// "Config/FernvaleConfig", reached through `GameManager::FernvaleConfig()`. Three fields are
/// remote-bound (see `DescribeRemoteSettings`): remote configuration overwrites them in the
/// shared object once it has fetched their keys (the shipped "Config/DorvishConfig" lists it).
class FernvaleConfig {
public:
    /// The entries the game-side notifications pick from at random.
    std::vector<game::NotificationData> notificationData{};
    /// Hour of the day of the daily notification.
    int desiredHour = 20;
    /// Remote key "autoNextLevel".
    bool autoNextLevel = false;
    /// Seconds the left-or-right claim container stays before the transition. Remote key
    /// "LORClaimPanelDuration".
    float lorClaimPanelDuration = 2.5f;
    /// The 1-based level number of the current mode on which the rate-us trigger fires. Remote
    /// key "rateUsLevelIndex".
    int rateUsLevelIndex = 3;

    const std::vector<game::NotificationData>& NotificationData() const { return notificationData; }
    int DesiredHour() const { return desiredHour; }

    /// The shared asset (`framework::TWUtility::LoadConfig`); null when it is not shipped.
    static std::shared_ptr<FernvaleConfig> Load();

    static void DescribeFields(engine::FieldList<FernvaleConfig>& fields);
    /// The remote-bound fields: plain values, not used as defaults.
    static void DescribeRemoteSettings(services::RemoteSettingFields<FernvaleConfig>& fields);
};

} // namespace game
