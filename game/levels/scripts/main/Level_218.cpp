// Single-tap level Level_218.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// The tap needs no code of its own: `All` is the action, animation 1's length the delay.
class Level_218 final : public SingleTapLevel<Level_218> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_218, (Level_218::Needs()));

} // namespace game
