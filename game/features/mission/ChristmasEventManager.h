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
    /// "LevelPastAfterChristmasEventStarted": normal levels completed while the mission ran.
    int LevelPastAfterChristmasEventStarted() const {
        return engine::StoredPreferences::GetInt("LevelPastAfterChristmasEventStarted", 0);
    }
    void SetLevelPastAfterChristmasEventStarted(int value) {
        engine::StoredPreferences::SetInt("LevelPastAfterChristmasEventStarted", value);
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
