// Stands in for the tutorial panel with the least its callers need for now.
#include "game/levels/hints/TutorialPanel.h"

#include "engine/assets/ComponentRegistry.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TutorialPanel);

} // namespace game
