#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of "SB" levels: folder "Levels/SB_Prefab/", keys "Level_SB_<n>".
class LevelCreatorSB : public LevelCreatorBase {
public:
    /// Sets the folder and the key prefix, then loads.
    void LoadLevelAsset() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
