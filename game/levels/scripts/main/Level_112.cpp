// Scratch level Level_112.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Pairs a share of 0.75 with the All action, and sets its delay to D(1).
class Level_112 final : public ScratchLevel<Level_112> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_112, (Level_112::Needs()));

} // namespace game
