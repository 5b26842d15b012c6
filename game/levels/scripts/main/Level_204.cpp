// Drag-away level Level_204.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Schedules completion by animation 1's length before hiding the item, starting that animation and
// playing every cue; no guard is listed.
class Level_204 final : public DragLevel<Level_204> {
public:
    static constexpr DragRow kRow{
        .mode = ItemMode::DragAway,
        .steps = {kit::Done(kit::D(1)), kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_204, (Level_204::Needs()));

} // namespace game
