// Stands in for the UI click tracker with the least its callers need for now.
#include "game/services/tracking/UIClickEventsTracker.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(UIClickEventsTracker);

} // namespace game
