/*
 * Rebuilds the group from the level list, giving each matching name a data entry and, when one can
 * be made, a card. Both lists are cleared first, so a repeated Initialize doesn't pile up entries,
 * and they stay empty without a level manager.
 */
#include "game/features/hub/LeftOrRightLevelCardHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/features/hub/LeftOrRightLevelCard.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightLevelCardHandler);

void LeftOrRightLevelCardHandler::Initialize() {
    BaseSpecialLevelsCardHandler::Initialize();
    _leftOrRightLevelData.clear();
    cards_.clear();
    const auto levels = GameManager::LevelsOf();
    if (!levels) return;
    const auto& names = levels->LevelPrefabNames;
    for (int position = 0; position < static_cast<int>(names.size()); ++position) {
        if (!IsLeftOrRightLevelName(names[position])) continue;
        // Counts the matches before this one and picks the picture: a match at position 7 after
        // two others has k = 2 and index 8.
        const int k = static_cast<int>(_leftOrRightLevelData.size());
        _leftOrRightLevelData.push_back({names[position], position + 1});
        const auto card = MakeCard<LeftOrRightLevelCard>();
        // The data entry stays even without a card, so LevelData can be longer than Cards.
        if (!card) continue;
        // A list with more left-or-right levels than pictures shows the extra cards bare.
        if (k < static_cast<int>(leftOrRightBoardSprites.size())) card->SetImage(leftOrRightBoardSprites[k]);
        card->Initialize(k, position + 1);
        cards_.push_back(card);
    }
}

} // namespace game
