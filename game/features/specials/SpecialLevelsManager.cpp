// Stands in for the special-level chapters with the least its callers need for now.
#include "game/features/specials/SpecialLevelsManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsManager);

} // namespace game
