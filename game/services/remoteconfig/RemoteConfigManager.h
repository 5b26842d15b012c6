// Stands in for the game's remote switches with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

#include <string>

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
    /// "IsForceUpdate", default false.
    static bool IsForceUpdate();
    /// "MinimumForceUpdateVersion", default "1.0.50".
    static std::string MinimumForceUpdateVersion();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
