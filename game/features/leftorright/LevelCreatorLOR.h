#pragma once

#include "game/levels/creators/LevelCreatorBase.h"

namespace game {

/// The creator of left-or-right levels: folder "Levels/LOR_Prefab/", keys "Level_LOR_<n>".
/// These levels have no hints: the hint panel is hidden once the level has started.
class LevelCreatorLOR : public LevelCreatorBase {
public:
    /// Sets the folder and the key prefix, then loads.
    void LoadLevelAsset() override;
    /// The base start, then the hint panel's object hidden.
    void CreateLevel() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelCreatorBase::DescribeFields(fields);
    }
};

} // namespace game
