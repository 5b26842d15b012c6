// Single-drag level Level_120.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Clears the item, its target and one extra object before switching to animation 1.
class Level_120 final : public DragLevel<Level_120> {
public:
    // HideObject(0) is an index into objects, here OtherCloud, so reordering that list changes
    // what is hidden.
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::HideTarget,
                                            kit::HideObject(0), kit::Sw(1), kit::KillAll,
                                            kit::AllCues},
                                  .objects = {"OtherCloud"}};
};

QUIMBLY_REGISTER_LEVEL(Level_120, (Level_120::Needs()));

} // namespace game
