#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of "JB" levels: folder "Levels/JB_Prefab/", keys "Level_JB_<n>".
class LevelCreatorJB : public LevelCreatorBase {
public:
    /// Sets the folder, the key prefix and the zero wait, then loads.
    void LoadLevelAsset() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
