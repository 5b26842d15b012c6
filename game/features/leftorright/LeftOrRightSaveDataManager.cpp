// Stands in for the left-or-right save manager with the least its callers need for now.
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightSaveDataManager);

} // namespace game
