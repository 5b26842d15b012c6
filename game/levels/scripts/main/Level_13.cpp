// Counted-drag level Level_13: one counted item and a decoy; the saw plays before the success.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_13 final : public CountedDragLevel<Level_13> {
public:
    static constexpr CountedRow kRow{.items = 1, .slots = 2, .decoys = {kit::Decoy{"Drag_1", 1}},
      .steps = {kit::Steps{kit::Guard, kit::ShowObject(0), kit::Hide, kit::KillAll, kit::Later(kit::Sec(2), 5), kit::Sw(1), kit::AllCues, kit::HideObject(0), kit::Later(kit::D(1), 1), kit::Done(kit::Sec(0))}},
      .objects = {"Saw"}};
};

QUIMBLY_REGISTER_LEVEL(Level_13, (Level_13::Needs()));

} // namespace game
