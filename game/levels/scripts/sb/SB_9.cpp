// Shaving level SB_9: the player drags the shaving tool over the hair. While the tool touches
// a zone the machine runs (its sound restarted every 2 s) and a hair mask is stamped at the
// cutting point every 0.1 s. Once all four zones have been touched, the next mask schedules the
// finish 2 s later: the leg and hair fade, the tool goes and the level completes after 1 s.
#include "game/levels/scripts/common/ShavingLevel.h"

namespace game {

class SB_9 final : public ShavingLevel<SB_9> {
public:
    static constexpr ShavingRow kRow{};
};

QUIMBLY_REGISTER_LEVEL(SB_9, (SB_9::Needs()));

} // namespace game
