// Stands in for the mission event with the least its callers need for now.
#pragma once

#include "engine/storage/StoredPreferences.h"
#include "game/core/CustomBehaviour.h"

namespace game {

/// The mission event.
class ChristmasEventManager : public CustomBehaviour {
public:
    /// The event grants nothing yet.
    bool IsRewardGranted() const { return false; }
    /// The stored "SpecialLevelUnlockBonus", default 0: chapter unlocks the event granted.
    static int SpecialLevelUnlockBonus() {
        return engine::StoredPreferences::GetInt("SpecialLevelUnlockBonus", 0);
    }
    static void SetSpecialLevelUnlockBonus(int value) {
        engine::StoredPreferences::SetInt("SpecialLevelUnlockBonus", value);
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
