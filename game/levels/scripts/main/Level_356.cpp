// Single-drag level Level_356.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hides the item on a guarded drop, then runs `kit::Sw(1)`; no cue is listed.
class Level_356 final : public DragLevel<Level_356> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_356, (Level_356::Needs()));

} // namespace game
