// Own-target level Level_613 (twin of Level_621, with 3 bottom slots): every item onto the
// target at its own index; each delivered item stays disabled there, the last completes.
#include "game/levels/scripts/common/OwnTargetLevel.h"

namespace game {

class Level_613 final : public ParkingOwnTargetLevel<3> {};

QUIMBLY_REGISTER_LEVEL(Level_613, {.mechanicCount = 4, .animationIndices = {0}});

} // namespace game
