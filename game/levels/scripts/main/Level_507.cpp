// Draw-to-target level Level_507: four lines, each joining its own two targets.
#include "game/levels/scripts/common/DrawToTargetLevel.h"

namespace game {

class Level_507 final : public DrawToTargetLevel {};

QUIMBLY_REGISTER_LEVEL(Level_507, (Level_507::Needs()));

} // namespace game
