// Stands in for the decision levels with the least its callers need for now.
#include "game/features/decision/DecisionLevelsManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsManager);

} // namespace game
