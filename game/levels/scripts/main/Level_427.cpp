// Counted-drag level Level_427: two items in turn, the first looping on after its animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_427 final : public CountedDragLevel<Level_427> {
public:
    static constexpr CountedRow kRow{
        .fields = {"Drag0", "Drag1"},
        .slots = 2,
        .counter = 2,
        .setup = {kit::ColliderOff(1)},
        .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::NextLoop, kit::Inc, kit::Check, kit::Hide,
                             kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Sw(3), kit::Next, kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn}},
        .final = {kit::AllCues, kit::Done(kit::D(3) + kit::D(4) - 2.f)}};
};

QUIMBLY_REGISTER_LEVEL(Level_427, (Level_427::Needs()));

} // namespace game
