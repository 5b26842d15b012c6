#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of "LV" levels: folder "Levels/LV_Prefab/", keys "Level_LV_<n>".
class LevelCreatorLV : public LevelCreatorBase {
public:
    /// Sets the folder and the key prefix, then loads.
    void LoadLevelAsset() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
