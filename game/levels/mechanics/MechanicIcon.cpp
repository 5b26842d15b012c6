/*
 * Registers the component with the engine; the data sits in the header.
 */
#include "game/levels/mechanics/MechanicIcon.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MechanicIcon);

} // namespace game
