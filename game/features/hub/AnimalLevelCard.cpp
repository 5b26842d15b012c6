/*
 * Decides whether a decision level's hub card is playable and starts that level on a press. The
 * card's index selects both the display entry that sets the required level and the decision level
 * to create.
 */
#include "game/features/hub/AnimalLevelCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/trivia/TriviaQuizControllerUIHandler.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(AnimalLevelCard);

void AnimalLevelCard::Initialize(int index) {
    _index = index;
    Check();
}

void AnimalLevelCard::Check() {
    const auto& root = GameManager::Instance;
    const auto& manager = root ? root->DecisionLevelsManager : engine::Ref<DecisionLevelsManager>();
    const auto levels = GameManager::LevelsOf(root);
    // With the managers or level data missing, the card keeps the lock state it had.
    if (!manager || !levels || !manager->DecisionLevelsContainerData()) return;
    const auto display = manager->DecisionLevelsContainerData()->DisplayLevelDataList();
    // A card without a display entry or a decision level stays locked.
    const bool known = _index >= 0 && _index < static_cast<int>(display.size()) &&
                       _index < static_cast<int>(manager->DecisionLevelsContainerData()->LevelList().size());
    // With a displayIndex of 12, the card is playable from currentLevelIndex 12 on; at 11 it is
    // locked and the hint gets 12. An unknown index passes 0 as the hint.
    const int target = known ? display[_index].displayIndex : 0;
    ShowLock(known && levels->currentLevelIndex >= target, target);
}

void AnimalLevelCard::Click() {
    if (!_isActive) return;
    const auto& root = GameManager::Instance;
    if (!root || !root->DecisionLevelsManager) return;
    root->DecisionLevelsManager->CreateDecisionLevel(true, _index);
    if (root->EventManager) root->EventManager->HidePopup(PopupType::SpecialLevels);
}

} // namespace game
