// Single-drag level Level_342.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Plays every cue on a guarded drop, hides the item, then switches and chains the next animation.
class Level_342 final : public DragLevel<Level_342> {
public:
    static constexpr DragRow kRow{
        .steps = {kit::Guard, kit::AllCues, kit::Hide, kit::Sw(1), kit::Next}};
};

QUIMBLY_REGISTER_LEVEL(Level_342, (Level_342::Needs()));

} // namespace game
