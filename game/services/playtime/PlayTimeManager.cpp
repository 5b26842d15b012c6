// Stands in for the play-time tracker with the least its callers need for now.
#include "game/services/playtime/PlayTimeManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PlayTimeManager);

} // namespace game
