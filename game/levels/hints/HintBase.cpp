#include "game/levels/hints/HintBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenRunner.h"
#include "game/core/GameManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintTools.h"
#include "game/levels/mechanics/drag/DraggableMechanic.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(HintBase);
QUIMBLY_REGISTER_COMPONENT(Hint);

void HintBase::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    isLive_ = true;
    Hide();
}

void HintBase::Show() {
    if (SubMain) SubMain->SetActive(true);
    // A drag may have been moved (onto a slot, or by the player) since the level paired it.
    if (auto draggable = mechanicBase.As<DraggableMechanic>();
        draggable && !Locations.empty() && Locations.front()) {
        Locations.front()->SetPosition(draggable->GetTransform()->Position());
    }
    isPlaying = true;
    HintTools::SetAnimation(mechanicBase, Icon, Locations);
}

void HintBase::Hide() {
    if (SubMain) SubMain->SetActive(false);
}

void HintBase::KillTweenAndHide() {
    if (Icon) engine::TweenRunner::Current().KillTarget(Icon, true);
    isPlaying = false;
    Hide();
}

void HintBase::Kill() {
    Hide();
    isLive_ = false;
}

engine::Ref<LevelBase> HintBase::CurrentLevel() {
    // The creators' current level is the level manager's; read it there, so a load that found
    // no creator leaves the level in play reachable.
    const auto& root = GameManager::Instance;
    return root && root->LevelManager ? root->LevelManager->CurrentLevel : engine::Ref<LevelBase>();
}

int HintBase::GetHintIndex(const engine::Ref<HintBase>& hint) {
    auto level = CurrentLevel();
    if (!level || !level->LevelHint) return -1;
    const auto& hints = level->LevelHint->Hints;
    auto it = std::find(hints.begin(), hints.end(), hint);
    return it == hints.end() ? -1 : static_cast<int>(it - hints.begin());
}

void HintBase::OnDestroy() {
    mechanicBase.Reset();
    CustomBehaviour::OnDestroy();
}

} // namespace game
