// Stands in for the special-levels panel with the least its callers need for now.
#include "game/features/specials/SpecialLevelsPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsPanel);

} // namespace game
