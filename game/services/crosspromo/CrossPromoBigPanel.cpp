// Stands in for the big cross-promotion panel with the least its callers need for now.
#include "game/services/crosspromo/CrossPromoBigPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CrossPromoBigPanel);

} // namespace game
