// Counted-drag level Level_155: each item fades its own cover in; no counter target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_155 final : public CountedDragLevel<Level_155> {
public:
    static constexpr CountedRow kRow{.slots = 2, .covers = kit::Covers::PerItem,
      .each = {kit::Guard, kit::Hide, kit::FadeInCover(1.f), kit::Inc, kit::Routine, kit::Kill, kit::HintBtn},
      .routine = {kit::IfCount(2, 3), kit::Sw(1), kit::Done(kit::D(1)), kit::FadeOutCovers(1.f)}};
};

QUIMBLY_REGISTER_LEVEL(Level_155, (Level_155::Needs()));

} // namespace game
