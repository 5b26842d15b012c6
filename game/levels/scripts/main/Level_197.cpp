// Counted-drag level Level_197: each item fades its own cover in; the success comes a second later.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_197 final : public CountedDragLevel<Level_197> {
public:
    static constexpr CountedRow kRow{.itemSlots = kit::kNoSlots, .counter = 2, .covers = kit::Covers::PerItem,
      .each = {kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::FadeInCover(0.5f)},
      .final = {kit::Later(kit::Sec(1), 3), kit::Sw(1), kit::Done(kit::D(1)), kit::HideCovers}};
};

QUIMBLY_REGISTER_LEVEL(Level_197, (Level_197::Needs()));

} // namespace game
