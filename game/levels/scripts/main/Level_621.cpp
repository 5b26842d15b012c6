// Own-target level Level_621 (twin of Level_613, with 4 bottom slots): every item onto the
// target at its own index; each delivered item stays disabled there, the last completes.
#include "game/levels/scripts/common/OwnTargetLevel.h"

namespace game {

class Level_621 final : public ParkingOwnTargetLevel<4> {};

QUIMBLY_REGISTER_LEVEL(Level_621, {.mechanicCount = 4, .animationIndices = {0}});

} // namespace game
