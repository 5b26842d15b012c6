// Stands in for the effects and transition panel with the least its callers need for now.
#include "game/levels/complete/FxPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(FxPanel);

} // namespace game
