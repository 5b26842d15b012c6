#include "game/core/EtcManager.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(EtcManager);

} // namespace game
