// Multi-press level Level_4: debounced presses; the first loops animation 1, the second plays
// animation 2 with every cue and completes with its length.
#include "game/levels/scripts/common/PressSequenceLevel.h"

namespace game {

class Level_4 final : public PressSequenceLevel<Level_4> {
public:
    static constexpr std::string_view kTapField = "tap";
    static constexpr PressSequenceRow kRow{
        .debounced = true,
        .steps = {{{.animation = 1, .loop = kit::Loop::Yes},
                   {.animation = 2, .sound = kit::Sound::All()}}},
        .delay = kit::D(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_4, (Level_4::Needs()));

} // namespace game
