// Stands in for the game's remote switches with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"

namespace game {

/// The game's remote switches; every getter answers its default.
class RemoteConfigManager : public CustomBehaviour {
public:
    static long long LevelOrderId() { return 1; }
    static long long NotificationPopupShowInterval() { return 20; }
    static bool IsComplimentPanelEnabled() { return false; }
    static int ComplimentPanelShowFrequency() { return 5; }
    static bool IsOfferConditionsActive() { return false; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
