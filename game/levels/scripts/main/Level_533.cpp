// Selective erase level Level_533: `CoverOut` rubbed away while `CoverIn` stays mostly whole;
// the shares are logged.
#include "game/levels/scripts/common/SelectiveScratchLevel.h"

namespace game {

class Level_533 final : public SelectiveScratchLevel<Level_533> {
public:
    static constexpr SelectiveRow kRow{.logsProgress = true};
};

QUIMBLY_REGISTER_LEVEL(Level_533, (Level_533::Needs()));

} // namespace game
