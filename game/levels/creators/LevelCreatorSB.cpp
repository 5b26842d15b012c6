#include "game/levels/creators/LevelCreatorSB.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorSB);

void LevelCreatorSB::LoadLevelAsset() {
    SetSeries("Levels/SB_Prefab/", "Level_SB_");
    LevelCreatorBase::LoadLevelAsset();
}

} // namespace game
