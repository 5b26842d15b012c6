// Stands in for the more-levels notice with the least its callers need for now.
#include "game/core/ui/panels/MoreLevelsPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MoreLevelsPanel);

} // namespace game
