// Single-drag level Level_27.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hides the item straight after the guard and finishes with entry 0 of the array named
// `Fireworks`.
class Level_27 final : public DragLevel<Level_27> {
public:
    static constexpr DragRow kRow{
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues, kit::Named("Fireworks", 0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_27, (Level_27::Needs()));

} // namespace game
