#include "game/levels/creators/LevelCreatorLV.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorLV);

void LevelCreatorLV::LoadLevelAsset() {
    SetSeries("Levels/LV_Prefab/", "Level_LV_");
    LevelCreatorBase::LoadLevelAsset();
}

} // namespace game
