// Single-tap level Level_41: the next-level panel opens a second before animation 1 ends.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_41 final : public SingleTapLevel<Level_41> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1) - 1.f, .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_41, (Level_41::Needs()));

} // namespace game
