// Draw-to-target level Level_506: four lines, each joining its own two targets.
#include "game/levels/scripts/common/DrawToTargetLevel.h"

namespace game {

class Level_506 final : public DrawToTargetLevel {};

QUIMBLY_REGISTER_LEVEL(Level_506, (Level_506::Needs()));

} // namespace game
