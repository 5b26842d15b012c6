// Stands in for the hint panel with the least its callers need for now.
#include "game/levels/hints/HintPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(HintPanel);

} // namespace game
