#pragma once

#include "game/core/CustomBehaviour.h"

#include <cstdint>
#include <string>

namespace game {

/// The game's remote switches and numbers: typed getters read live from the Admost SDK's
/// remote configuration on every call, each answering its default when the SDK has no value.
/// Whole numbers are read as 64-bit values and narrowed to the getter's type, so the caps keep
/// only their lowest 8 bits.
class RemoteConfigManager : public CustomBehaviour {
public:
    /// Copies the forced-update switch and minimum version into the forced-update module's
    /// settings.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// "notificationPopupShowInterval", default 20.
    static int NotificationPopupShowInterval();
    /// "IsForceUpdate", default false.
    static bool IsForceUpdate();
    /// "MinimumForceUpdateVersion", default "1.0.50".
    static std::string MinimumForceUpdateVersion();
    /// "CapForFirst100", default 45: seconds between interstitials on levels 50 to 99.
    static std::uint8_t CapForFirst100();
    /// "capForFirst50", default 45: levels below 50.
    static std::uint8_t CapForFirst50();
    /// "CapForOther", default 20: levels from 100.
    static std::uint8_t CapForOther();
    /// "IsComplimentPanelEnabled", default false.
    static bool IsComplimentPanelEnabled();
    /// The text "ComplimentPanelShowFrequency" read as a decimal whole number, default "5"; a
    /// text that is not one gives 5.
    static int ComplimentPanelShowFrequency();
    /// "IsNotificationTutorialActive", default false.
    static bool IsNotificationTutorialActive();
    /// "levelOrderId", default 1.
    static int LevelOrderId();
    /// "IsQuimblyMissionActive", default false.
    static bool IsQuimblyMissionActive();
    /// "QuimblyMissionStartLevel", default 5.
    static int QuimblyMissionStartLevel();
    /// "QuimblyMissionTimeLimitHours", default 48.
    static int QuimblyMissionTimeLimitHours();
    /// "IsDifficultyModeOn", default false.
    static bool IsDifficultyModeOn();
    /// "IsOfferConditionsActive", default false.
    static bool IsOfferConditionsActive();
    /// "IsLevelEndIntersActiveAfterLevel100", default false; nothing reads it.
    static bool IsLevelEndIntersActiveAfterLevel100();
    /// "EventLevelsJson", default "2,15,25,35,45,55".
    static std::string EventLevelsJson();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
