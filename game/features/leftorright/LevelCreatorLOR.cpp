// Stands in for the creator of left-or-right levels with the least its callers need for now.
#include "game/features/leftorright/LevelCreatorLOR.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorLOR);

} // namespace game
