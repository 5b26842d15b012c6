#include "game/core/popups/PrivacyPolicyPopup.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PrivacyPolicyPopup);

} // namespace game
