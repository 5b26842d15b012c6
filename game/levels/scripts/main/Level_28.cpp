// Single-tap level Level_28.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Turns a single tap into the base class's callback action, with a delay of `kit::D(1)`.
class Level_28 final : public SingleTapLevel<Level_28> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_28, (Level_28::Needs()));

} // namespace game
