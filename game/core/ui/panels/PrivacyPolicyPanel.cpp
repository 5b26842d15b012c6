// Stands in for the in-game privacy panel with the least its callers need for now.
#include "game/core/ui/panels/PrivacyPolicyPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PrivacyPolicyPanel);

} // namespace game
