// Stands in for the timed level challenge with the least its callers need for now.
#include "game/features/timed/TimeLevelEventController.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeLevelEventController);

} // namespace game
