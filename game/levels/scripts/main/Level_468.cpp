// Draw-through level Level_468.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets up the draw-through base with a count of 3, a callback action, animation 1's length as
// delay and no sound.
class Level_468 final : public DrawThroughLevel<Level_468> {
public:
    static constexpr DrawRow kRow{
        .count = 3, .action = kit::Act::Callback, .delay = kit::D(1), .sound = kit::Sound::None()};
};

QUIMBLY_REGISTER_LEVEL(Level_468, (Level_468::Needs()));

} // namespace game
