// Stands in for the game's remote switches with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

#include <cstdint>

namespace game {

/// The game's remote switches: typed getters over the Admost SDK's remote configuration, each
/// answering its default when the key is missing or its value does not convert.
class RemoteConfigManager : public CustomBehaviour {
public:
    /// "levelOrderId", default 1.
    static long long LevelOrderId();
    /// "notificationPopupShowInterval", default 20.
    static long long NotificationPopupShowInterval();
    /// "IsComplimentPanelEnabled", default false.
    static bool IsComplimentPanelEnabled();
    /// The text "ComplimentPanelShowFrequency" read as a whole number, default "5".
    static int ComplimentPanelShowFrequency();
    /// "IsOfferConditionsActive", default false.
    static bool IsOfferConditionsActive();
    /// Interstitial caps in seconds, read as bytes: "capForFirst50" (default 45),
    /// "CapForFirst100" (45), "CapForOther" (20).
    static std::uint8_t CapForFirst50();
    static std::uint8_t CapForFirst100();
    static std::uint8_t CapForOther();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
