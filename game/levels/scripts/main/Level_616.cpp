// Single-drag level Level_616.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// A constant row drives the drag base: Guard is listed first, then parking, collider off, visual
// reset and showing object 0, "woman".
class Level_616 final : public DragLevel<Level_616> {
public:
    static constexpr DragRow kRow{
        .delay = kit::Sec(1),
        .lift = false,
        .steps = {kit::Guard, kit::Park, kit::ItemColliderOff, kit::VisualReset, kit::ShowObject(0)},
        .objects = {"woman"}};
};

QUIMBLY_REGISTER_LEVEL(Level_616, (Level_616::Needs()));

} // namespace game
