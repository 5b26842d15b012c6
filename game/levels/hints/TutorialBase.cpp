/*
 * Starts a tutorial's hand on the first hint of the level in play and stops it when the tutorial
 * is destroyed. The derived classes only call StartTutorial from their start step; the movement
 * itself is left to HintTools.
 */
#include "game/levels/hints/TutorialBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintTools.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TutorialBase);
QUIMBLY_REGISTER_COMPONENT(Tutorial_62);
QUIMBLY_REGISTER_COMPONENT(Tutorial_69);
QUIMBLY_REGISTER_COMPONENT(Tutorial_71);
QUIMBLY_REGISTER_COMPONENT(Tutorial_98);

void TutorialBase::StartTutorial() {
    const auto& root = GameManager::Instance;
    // Each link from the game root to the hint list may be null, and a gap anywhere ends in the
    // one error below.
    auto level =
        root && root->LevelManager ? root->LevelManager->CurrentLevel : engine::Ref<LevelBase>();
    auto levelHint = level ? level->LevelHint : engine::Ref<game::LevelHint>();
    if (!levelHint || levelHint->Hints.empty() || !levelHint->Hints.front()) {
        // A tutorial belongs only to levels with at least one hint.
        engine::EngineLog::Error(GetSceneObject()->Name() + ": the level has no first hint");
        return;
    }
    HintTools::SetAnimation(MechanicType, Hint, levelHint->Hints.front()->Locations);
}

void TutorialBase::OnDestroy() {
    // The hand's tweens loop forever and would not end by themselves.
    if (Hint) engine::TweenRunner::Current().KillTarget(Hint);
}

} // namespace game
