// Stands in for the connectivity notice with the least its callers need for now.
#include "game/core/ui/panels/InternetControlPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(InternetControlPanel);

} // namespace game
