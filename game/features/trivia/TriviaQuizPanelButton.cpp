// Stands in for the HUD's trivia button with the least its callers need for now.
#include "game/features/trivia/TriviaQuizPanelButton.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizPanelButton);

void TriviaQuizPanelButton::Activate(bool isActive) {
    if (buttonImage) buttonImage->SetActive(isActive);
}

} // namespace game
