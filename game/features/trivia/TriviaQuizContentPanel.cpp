// Stands in for the trivia content panel with the least its callers need for now.
#include "game/features/trivia/TriviaQuizContentPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizContentPanel);

} // namespace game
