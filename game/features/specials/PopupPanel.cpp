// Stands in for the special-chapter offer panel with the least its callers need for now.
#include "game/features/specials/PopupPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PopupPanel);

} // namespace game
