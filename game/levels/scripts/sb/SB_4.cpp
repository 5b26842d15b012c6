// Sandbox tap level SB_4: five petals tapped once each; an odd press shows animation 2, an even one
// animation 1, silently; the last press completes after 1 s.
#include "game/levels/scripts/common/PetalTapLevel.h"

namespace game {

class SB_4 final : public PetalTapLevel<SB_4> {
public:
    static constexpr PetalRow kRow{.taps = 5, .oddAnimation = 2, .evenAnimation = 1, .cues = false};
};

QUIMBLY_REGISTER_LEVEL(SB_4, (SB_4::Needs()));

} // namespace game
