// Stands in for the coin counter with the least its callers need for now.
#include "game/core/ui/panels/CoinPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CoinPanel);

} // namespace game
