/*
 * Ties a level's root component to the current prefab level: creation hands the level a reference
 * to the root, and destruction clears it.
 */
#include "game/startup/utilities/LevelBehaviourBase.h"

#include "game/startup/utilities/LevelUtility.h"
#include "game/startup/utilities/PrefabLevelBase.h"

#include <memory>

namespace game::GameUtilities {

void LevelBehaviourBase::OnCreate() {
    // With no current level, or one of another kind, the cast gives null and only the set-up runs.
    if (auto level = std::dynamic_pointer_cast<PrefabLevelBase>(LevelUtility::CurrentLevel())) {
        level->SetBehaviourBase(Self<LevelBehaviourBase>());
    }
    Initialize();
}

void LevelBehaviourBase::OnDestroy() {
    Dispose();
    if (auto level = std::dynamic_pointer_cast<PrefabLevelBase>(LevelUtility::CurrentLevel())) {
        level->SetBehaviourBase({});
    }
}

} // namespace game::GameUtilities
