// Single-tap level Level_532.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Binds its single tap to the field named `tap`; completion plays every cue and is delayed by
// animation 1's length.
class Level_532 final : public SingleTapLevel<Level_532> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::All};
    static constexpr std::string_view kTapField = "tap";
};

QUIMBLY_REGISTER_LEVEL(Level_532, (Level_532::Needs()));

} // namespace game
