// Stands in for the creator of "LV" levels with the least its callers need for now.
#include "game/levels/creators/LevelCreatorLV.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorLV);

} // namespace game
