// Stands in for the timed challenge panel with the least its callers need for now.
#include "game/features/timed/TimeEventPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventPanel);

} // namespace game
