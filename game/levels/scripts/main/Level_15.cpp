// Single-drag level Level_15.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Opens with A(0) and completes on a fixed 4 s delay. Object index 0 in the steps is "Cover", the
// sole entry in the objects list; it is hidden before the item and before animation 1.
class Level_15 final : public DragLevel<Level_15> {
public:
    static constexpr DragRow kRow{.delay = kit::Sec(4),
                                  .opening = {kit::A(0)},
                                  .steps = {kit::Guard, kit::HideObject(0), kit::Hide, kit::Sw(1),
                                            kit::KillAll, kit::A(1), kit::A(2), kit::A(3),
                                            kit::A(4)},
                                  .objects = {"Cover"}};
};

QUIMBLY_REGISTER_LEVEL(Level_15, (Level_15::Needs()));

} // namespace game
