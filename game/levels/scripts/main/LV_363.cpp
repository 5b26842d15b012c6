// Single-drop level LV_363: one item dropped on its target switches the picture to its success,
// fades the sprites away, plays every cue and completes after 1 s.
#include "game/levels/scripts/common/SingleDropFadeLevel.h"

namespace game {

class LV_363 final : public SingleDropFadeLevel<LV_363> {
public:
    static constexpr SingleDropFadeRow kRow{.playsAllCues = true};
};

QUIMBLY_REGISTER_LEVEL(LV_363, (LV_363::Needs()));

} // namespace game
