// Multi-press level JB_10: debounced; the first press plays animation 1, then loops animation 2
// with cue 1 unless the second press came first; the second completes with animation 3.
#include "game/levels/scripts/common/PressSequenceLevel.h"

namespace game {

class JB_10 final : public PressSequenceLevel<JB_10> {
public:
    static constexpr PressSequenceRow kRow{
        .debounced = true,
        .steps = {{{.animation = 1,
                    .sound = kit::Sound::Cue(0),
                    .loopsTo = 2,
                    .soundLater = kit::Sound::Cue(1)},
                   {.animation = 3, .sound = kit::Sound::Cue(2)}}},
        .delay = kit::D(3)};
};

QUIMBLY_REGISTER_LEVEL(JB_10, (JB_10::Needs()));

} // namespace game
