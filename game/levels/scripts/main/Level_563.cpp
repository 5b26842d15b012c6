// Draw-through level Level_563.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 2, cue 0 as its sound and no opening cue in the
// row.
class Level_563 final : public DrawThroughLevel<Level_563> {
public:
    static constexpr DrawRow kRow{
        .count = 2, .action = kit::Act::Callback, .delay = kit::D(1), .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_563, (Level_563::Needs()));

} // namespace game
