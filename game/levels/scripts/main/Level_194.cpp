// Counted-drag level Level_194: two vanishing items and the right one, which completes by itself.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_194 final : public CountedDragLevel<Level_194> {
public:
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .defaultItem = 2, .delay = kit::D(0), .hinted = 2, .setup = {kit::A(0)},
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::HintBtn}, kit::Steps{kit::Guard, kit::Hide, kit::HintBtn},
                kit::Steps{kit::Guard, kit::AllCues, kit::Hide, kit::HideItem(0), kit::HideItem(1), kit::Sw(1)}}};
};

QUIMBLY_REGISTER_LEVEL(Level_194, (Level_194::Needs()));

} // namespace game
