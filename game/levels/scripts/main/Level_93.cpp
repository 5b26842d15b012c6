// Single-drag level Level_93.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Leaves the row's other fields at their defaults and lists four steps, the guard coming first.
class Level_93 final : public DragLevel<Level_93> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_93, (Level_93::Needs()));

} // namespace game
