// Single-drop level LV_236: one item dropped on its target switches the picture to its success,
// fades the sprites away and completes after 1 s.
#include "game/levels/scripts/common/SingleDropFadeLevel.h"

namespace game {

class LV_236 final : public SingleDropFadeLevel<LV_236> {
public:
    static constexpr SingleDropFadeRow kRow{.playsAllCues = false};
};

QUIMBLY_REGISTER_LEVEL(LV_236, (LV_236::Needs()));

} // namespace game
