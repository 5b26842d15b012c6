// Counted-drag level Level_276: two items and a decoy; the success waits for the finishing step's
// animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_276 final : public CountedDragLevel<Level_276> {
public:
    static constexpr CountedRow kRow{
        .slots = 3,
        .decoys = {kit::Decoy{"Drag_2", 2}},
        .counter = 2,
        .steps = {kit::Steps{kit::Guard, kit::A(0), kit::Sw(1), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::A(1), kit::Sw(2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn}},
        .final = {kit::A(2), kit::A(3), kit::A(4), kit::IfItem(0, 2), kit::SwD(3, kit::D(1)),
                  kit::Done(kit::D(1) + kit::D(3)), kit::IfItem(1, 2), kit::SwD(3, kit::D(2)),
                  kit::Done(kit::D(2) + kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_276, (Level_276::Needs()));

} // namespace game
