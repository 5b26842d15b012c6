// Stands in for the mechanic icon strip panel with the least its callers need for now.
#include "game/levels/mechanics/MechanicPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MechanicPanel);

} // namespace game
