/*
 * Decides which hint the player sees and retires hints as mechanics are used up. Initialize finds
 * the level and builds the pairs from whatever its script has registered by then, so it has to run
 * after the registration. Show picks a hint and remembers it in currentHint, which Kill uses to
 * hide the hand on screen. Whether hints remain is always judged from the full Hints list, not
 * from the pairs.
 */
#include "game/levels/LevelHint.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/levels/mechanics/drag/DraggableMechanic.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelHint);

void LevelHint::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    // Has to come first: the level lookup below reads the GameManager it caches.
    CustomBehaviour::Initialize(gameManager);
    const auto& levels = GameManager ? GameManager->LevelManager : engine::Ref<LevelManager>();
    currentLevel = levels && levels->CurrentCreator ? levels->CurrentCreator->CurrentLevel()
                                                    : engine::Ref<LevelBase>();
    // A level started outside the creators (a sandbox, a test) is the one on this object.
    if (!currentLevel) currentLevel = GetSceneObject()->GetComponent<LevelBase>();
    GenericTools::InitializeAll(Hints, gameManager);
    // Cleared so that a repeated Initialize does not stack a second set of pairs on the first.
    _hintData.clear();
    // Without a level there are no pairs, yet Show still works because it then searches Hints
    // directly.
    if (!currentLevel) return;
    const auto& mechanics = currentLevel->Mechanics;
    if (Hints.size() > mechanics.size()) {
        engine::EngineLog::Error("Level '" + currentLevel->GetSceneObject()->Name() + "' has " +
                                 std::to_string(Hints.size()) + " hints but registers " +
                                 std::to_string(mechanics.size()) +
                                 " mechanics; the extra hints stay unpaired.");
    }
    // Three hints and two mechanics give two pairs. Two hints and three mechanics also give two,
    // with no error, since a mechanic may go without a hint.
    const std::size_t paired = std::min(Hints.size(), mechanics.size());
    for (std::size_t i = 0; i < paired; ++i) {
        const auto& hint = Hints[i];
        const auto& mechanic = mechanics[i];
        if (hint) hint->mechanicBase = mechanic;
        // Stored even when the hint or the mechanic is empty, so pair i keeps matching index i;
        // readers of the pairs test hintBase before using it.
        _hintData.push_back({mechanic, hint});
        if (hint && mechanic && mechanic.As<DraggableMechanic>() && !hint->Locations.empty() &&
            hint->Locations[0]) {
            // The position is copied once, here; this class does not follow the item if it moves
            // later.
            hint->Locations[0]->SetPosition(mechanic->GetSceneObject()->GetTransform()->Position());
        }
    }
}

void LevelHint::Show() {
    // With no live hint left (or none at all) nothing is shown.
    if (!IsThereAnyLive()) return;
    const auto& mechanic =
        currentLevel ? currentLevel->currentMechanic : engine::Ref<MechanicBase>();
    if (mechanic) {
        for (const auto& pair : _hintData) {
            // With pairs (A, h0) and (B, h1) and B as the current mechanic, h1 is chosen even
            // though h0 comes first, provided h1 is live.
            if (pair.mechanicBase == mechanic && pair.hintBase && pair.hintBase->IsLive()) {
                currentHint = pair.hintBase;
                break;
            }
        }
    } else {
        // Emptied so an earlier choice cannot linger. The loop always finds a hint, because the
        // check at the top has shown that a live one exists.
        currentHint = {};
        for (const auto& hint : Hints) {
            if (hint && hint->IsLive()) {
                currentHint = hint;
                break;
            }
        }
    }
    // Reached with no choice only when a current mechanic is set, it has no live hint, and nothing
    // was chosen before.
    if (!currentHint && !_hintData.empty()) currentHint = _hintData.front().hintBase;
    if (currentHint) currentHint->Show();
}

void LevelHint::Kill(const engine::Ref<MechanicBase>& mechanic) {
    for (const auto& pair : _hintData) {
        if (pair.mechanicBase == mechanic) {
            if (pair.hintBase) pair.hintBase->Kill();
            break;
        }
    }
    // Runs whichever mechanic was passed, since the hint on screen may belong to another pair.
    if (currentHint) currentHint->KillTweenAndHide();
    // Tested after the kill, so the hint just retired no longer counts.
    if (!IsThereAnyLive()) {
        const auto& ui = UiManager;
        if (ui && ui->HintPanel) ui->HintPanel->DisableHintButton();
    }
}

void LevelHint::KillAll() {
    if (!currentLevel) return;
    // A copy: a kill may lead a script to change its list.
    const auto mechanics = currentLevel->Mechanics;
    for (const auto& mechanic : mechanics) {
        // Empty entries are skipped because Kill would compare them with the pairs and could match
        // one whose mechanic is empty too.
        if (mechanic.Get()) Kill(mechanic);
    }
}

bool LevelHint::IsThereAnyLive() const {
    return std::any_of(Hints.begin(), Hints.end(),
                       [](const auto& hint) { return hint && hint->IsLive(); });
}

bool LevelHint::IsThereAnyPlaying() const {
    return std::any_of(Hints.begin(), Hints.end(),
                       [](const auto& hint) { return hint && hint->isPlaying; });
}

void LevelHint::ShowHintBtn() {
    const auto& ui = UiManager;
    if (ui && ui->HintPanel) ui->HintPanel->ShowHintBtn();
}

void LevelHint::SetMechanicObjects() {
    if (const auto level = GetSceneObject()->GetComponent<LevelBase>()) level->SetMechanicObject();
}

// Goes through Hints rather than the pairs, so it also reaches hints left unpaired, and it leaves
// the hint button alone.
void LevelHint::OnDisable() {
    for (const auto& hint : Hints) {
        if (hint) hint->Kill();
    }
}

} // namespace game
