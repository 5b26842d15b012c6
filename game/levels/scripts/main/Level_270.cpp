// Multi-press level Level_270: the first press plays animation 1, the second animation 2 and
// completes with its length.
#include "game/levels/scripts/common/PressSequenceLevel.h"

namespace game {

class Level_270 final : public PressSequenceLevel<Level_270> {
public:
    static constexpr std::string_view kTapField = "tap";
    static constexpr PressSequenceRow kRow{
        .steps = {{{.animation = 1, .sound = kit::Sound::Cue(0)},
                   {.animation = 2, .sound = kit::Sound::Cues({0, 1})}}},
        .delay = kit::D(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_270, (Level_270::Needs()));

} // namespace game
