/*
 * Builds one card per configured chapter and remembers which of them Play starts. Each Initialize
 * drops the earlier cards and starts again.
 */
#include "game/features/hub/TriviaLevelsCardHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/features/hub/TriviaLevelCard.h"
#include "game/features/trivia/TriviaQuizManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaLevelsCardHandler);

void TriviaLevelsCardHandler::Initialize() {
    BaseSpecialLevelsCardHandler::Initialize();
    _triviaLevelCards.clear();
    // Cleared so that Play does nothing when no chapter is playable, instead of starting a card of
    // an earlier build.
    _playableCard = {};
    const auto& root = GameManager::Instance;
    if (!root || !root->TriviaQuizManager) return;
    const int chapters = static_cast<int>(root->TriviaQuizManager->TriviaQuizLevelConfig()->LevelData().size());
    for (int i = 0; i < chapters; ++i) {
        const auto card = MakeCard<TriviaLevelCard>();
        if (!card) continue;
        card->Initialize(i);
        _triviaLevelCards.push_back(card);
        // Asked only after the card's Initialize has set up its controller. Later cards overwrite
        // earlier ones: with chapters 0 and 2 playable, 2 is kept.
        if (card->CanPlay()) _playableCard = card;
    }
}

void TriviaLevelsCardHandler::Play() {
    if (_playableCard) _playableCard->Play();
}

} // namespace game
