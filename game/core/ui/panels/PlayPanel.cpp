// Stands in for the home page's play button panel with the least its callers need for now.
#include "game/core/ui/panels/PlayPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PlayPanel);

} // namespace game
