#include "game/levels/creators/LevelCreatorJB.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorJB);

void LevelCreatorJB::LoadLevelAsset() {
    SetSeries("Levels/JB_Prefab/", "Level_JB_");
    // The series starts without the transition wait (one frame still passes).
    DelayToLoadLevel = 0.f;
    LevelCreatorBase::LoadLevelAsset();
}

} // namespace game
