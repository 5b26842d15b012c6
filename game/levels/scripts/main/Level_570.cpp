// Single-drag level Level_570.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Defines a drag level purely by its step order: guard, hide, animation 1, then every cue.
class Level_570 final : public DragLevel<Level_570> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_570, (Level_570::Needs()));

} // namespace game
