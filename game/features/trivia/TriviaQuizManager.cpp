// Stands in for the trivia quiz manager with the least its callers need for now.
#include "game/features/trivia/TriviaQuizManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizManager);

} // namespace game
