// Multi-press level JB_8: debounced, cue 0 at the opening; the first press loops animation 1,
// the second plays animation 2, then 3, and ends with cue 0 again.
#include "game/levels/scripts/common/PressSequenceLevel.h"

namespace game {

class JB_8 final : public PressSequenceLevel<JB_8> {
public:
    static constexpr kit::Sound kOpening = kit::Sound::Cue(0);
    static constexpr PressSequenceRow kRow{
        .debounced = true,
        .steps = {{{.animation = 1,
                    .loop = kit::Loop::Yes,
                    .stopsAudio = true,
                    .sound = kit::Sound::Cues({1, 2})},
                   {.animation = 2, .stopsAudio = true, .sound = kit::Sound::Cues({3, 4})}}},
        .delay = kit::D(2) + kit::D(3)};

protected:
    void AfterLastPress() override {
        Later(kit::D(2), [this] {
            Sw(3);
            Later(kit::Sec(1), [this] {
                StopAllLevelAudio();
                Cue(0);
            });
        });
    }
};

QUIMBLY_REGISTER_LEVEL(JB_8, (JB_8::Needs()));

} // namespace game
