// Stands in for the game-side notifications with the least its callers need for now.
#include "game/services/notifications/NotificationManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NotificationManager);

} // namespace game
