// Stands in for the draw mechanic with the least its callers need for now.
#include "game/levels/mechanics/DrawUtility.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DrawUtility);

} // namespace game
