// Stands in for the panel that parents the running level with the least its callers need for now.
#include "game/core/ui/panels/MoviePanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(MoviePanel);

} // namespace game
