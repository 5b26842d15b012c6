// Scratch level JB_4.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configured by its row alone: a share of 0.7, a delay of D(1) and the Callback action.
class JB_4 final : public ScratchLevel<JB_4> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(JB_4, (JB_4::Needs()));

} // namespace game
