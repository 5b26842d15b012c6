// Sandbox tap level SB_3: six petals, each tapped once; an odd press shows animation 1, an even
// one animation 2, with the petal cues; the last press completes after 1 s.
#include "game/levels/scripts/common/PetalTapLevel.h"

namespace game {

class SB_3 final : public PetalTapLevel<SB_3> {
public:
    static constexpr PetalRow kRow{.taps = 6, .oddAnimation = 1, .evenAnimation = 2, .cues = true};
};

QUIMBLY_REGISTER_LEVEL(SB_3, (SB_3::Needs()));

} // namespace game
