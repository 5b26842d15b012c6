/*
 * Fills the decision-level group of the hub, creating cards in the order of the board pictures.
 */
#include "game/features/hub/AnimalLevelsCardHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/features/hub/AnimalLevelCard.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(AnimalLevelsCardHandler);

void AnimalLevelsCardHandler::Initialize() {
    BaseSpecialLevelsCardHandler::Initialize();
    cards_.clear();
    for (int i = 0; i < static_cast<int>(animalBoardSprites.size()); ++i) {
        const auto card = MakeCard<AnimalLevelCard>();
        if (!card) continue;
        card->SetImage(animalBoardSprites[i]);
        // The card gets the picture's index, not its place in cards_; the two differ after a card
        // that failed to instantiate.
        card->Initialize(i);
        cards_.push_back(card);
    }
}

} // namespace game
