// Selective erase level Level_540: `CoverOut` rubbed away while `CoverIn` stays mostly whole.
#include "game/levels/scripts/common/SelectiveScratchLevel.h"

namespace game {

class Level_540 final : public SelectiveScratchLevel<Level_540> {
public:
    static constexpr SelectiveRow kRow{};
};

QUIMBLY_REGISTER_LEVEL(Level_540, (Level_540::Needs()));

} // namespace game
