// Counted-drag level Level_323: each item counts on its own named target only.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_323 final : public CountedDragLevel<Level_323> {
public:
    static constexpr CountedRow kRow{.slots = 2, .targets = {"PassiveTrigger_0", "PassiveTrigger_1"}, .counter = 2,
      .steps = {kit::Steps{kit::GuardTarget, kit::ShowObject(0), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::GuardTarget, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::HideObject(0), kit::Sw(1), kit::AllCues, kit::Done(kit::Sec(2))},
      .objects = {"labut"}};
};

QUIMBLY_REGISTER_LEVEL(Level_323, (Level_323::Needs()));

} // namespace game
