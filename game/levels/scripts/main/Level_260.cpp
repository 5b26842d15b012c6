// Counted-drag level Level_260: the right item completes by itself; the counter-mode item only vanishes.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_260 final : public CountedDragLevel<Level_260> {
public:
    static constexpr CountedRow kRow{.slots = 2, .itemSlots = {1, 0}, .defaultItem = 0, .hinted = 0,
      .steps = {kit::Steps{kit::Guard, kit::Sw(2), kit::Hide, kit::DisableItem(1), kit::AllCues},
                kit::Steps{kit::Sw(1), kit::Off, kit::Hide}}};
};

QUIMBLY_REGISTER_LEVEL(Level_260, (Level_260::Needs()));

} // namespace game
