// Scratch level Level_602: the completion switches to animation 1 once more, silently.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_602 final : public ScratchLevel<Level_602> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f,
                                     .delay = kit::Sec(1),
                                     .action = kit::Act::Callback,
                                     .sound = kit::Sound::None()};

protected:
    void DoOnCompleteAdditional() override { Sw(1); }
};

QUIMBLY_REGISTER_LEVEL(Level_602, (Level_602::Needs()));

} // namespace game
