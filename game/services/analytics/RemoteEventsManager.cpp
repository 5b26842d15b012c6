// Stands in for the level analytics with the least its callers need for now.
#include "game/services/analytics/RemoteEventsManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(RemoteEventsManager);

} // namespace game
