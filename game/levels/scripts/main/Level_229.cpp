// Scratch level Level_229.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a 0.7 share erased and waits a fixed 1.5 s, whatever the length of any animation.
class Level_229 final : public ScratchLevel<Level_229> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::Sec(1.5f), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_229, (Level_229::Needs()));

} // namespace game
