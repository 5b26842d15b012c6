/*
 * Registers the plain container under its type name as a component.
 */
#include "game/levels/complete/DefaultPanelContainer.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DefaultPanelContainer);

} // namespace game
