// Stands in for the no-ads purchase button panel with the least its callers need for now.
#include "game/core/ui/panels/NoAdsPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(NoAdsPanel);

} // namespace game
