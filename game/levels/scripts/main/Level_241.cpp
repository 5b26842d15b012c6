// Single-drag level Level_241.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Names its item `Drag` explicitly and, once past the guard, plays the cues, fades and kills
// everything, with a one-second delay.
class Level_241 final : public DragLevel<Level_241> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .delay = kit::Sec(1),
                                  .steps = {kit::Guard, kit::AllCues, kit::Fade, kit::KillAll}};
};

QUIMBLY_REGISTER_LEVEL(Level_241, (Level_241::Needs()));

} // namespace game
