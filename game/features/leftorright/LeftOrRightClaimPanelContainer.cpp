// Stands in for the left-or-right claim container with the least its callers need for now.
#include "game/features/leftorright/LeftOrRightClaimPanelContainer.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightClaimPanelContainer);

} // namespace game
