/*
 * Wraps two base level steps: the series is set before the base loads, and the hint panel is
 * hidden after it creates.
 */
#include "game/features/leftorright/LevelCreatorLOR.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorLOR);

void LevelCreatorLOR::LoadLevelAsset() {
    SetSeries("Levels/LOR_Prefab/", "Level_LOR_");
    LevelCreatorBase::LoadLevelAsset();
}

void LevelCreatorLOR::CreateLevel() {
    LevelCreatorBase::CreateLevel();
    SetHintPanelActive(false);
}

} // namespace game
