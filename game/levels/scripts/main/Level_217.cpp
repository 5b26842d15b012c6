// Single-tap level Level_217.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// One tap completes through the `All` action, delayed by the length of animation 1.
class Level_217 final : public SingleTapLevel<Level_217> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_217, (Level_217::Needs()));

} // namespace game
