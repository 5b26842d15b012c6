// Stands in for the language panel with the least its callers need for now.
#include "game/services/language/LanguagesPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LanguagesPanel);

} // namespace game
