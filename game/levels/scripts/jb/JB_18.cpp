// Multi-press level JB_18: debounced; presses one and two play animations 1 and 3, each looping
// the next one once played unless a later press came first; the third completes with 5.
#include "game/levels/scripts/common/PressSequenceLevel.h"

namespace game {

class JB_18 final : public PressSequenceLevel<JB_18> {
public:
    static constexpr PressSequenceRow kRow{
        .debounced = true,
        .steps = {{{.animation = 1, .sound = kit::Sound::Cue(0), .loopsTo = 2},
                   {.animation = 3, .sound = kit::Sound::Cue(1), .loopsTo = 4},
                   {.animation = 5, .sound = kit::Sound::Cues({2, 3})}}},
        .delay = kit::D(5)};
};

QUIMBLY_REGISTER_LEVEL(JB_18, (JB_18::Needs()));

} // namespace game
