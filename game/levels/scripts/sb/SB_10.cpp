// Sandbox tap level SB_10: one tap pressed three times; the first two presses play the scenes
// 2-3-4 and 5-6-7 with their cues, the third shows animation 8 and completes after 4 s. The
// idle loop starts only if the tap is still unpressed when the opening ends.
#include "game/levels/scripts/common/ThreeScenesTapLevel.h"

namespace game {

class SB_10 final : public ThreeScenesTapLevel<SB_10> {
public:
    static constexpr ThreeScenesRow kRow{
        .idleOnlyUnpressed = true,
        .scenes = {{{.animation = 2, .cue = {1, 55}}, {.animation = 5, .cue = {4, 50}}}},
        .lastCue = {5, 50},
        .delay = 4.f};
};

QUIMBLY_REGISTER_LEVEL(SB_10, (SB_10::Needs()));

} // namespace game
