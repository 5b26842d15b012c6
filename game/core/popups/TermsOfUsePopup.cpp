#include "game/core/popups/TermsOfUsePopup.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TermsOfUsePopup);

} // namespace game
