// Counted-drag level Level_426: two items in turn; a long success.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_426 final : public CountedDragLevel<Level_426> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(2, {kit::AllCues, kit::Done(kit::Sec(4.3f))});
};

QUIMBLY_REGISTER_LEVEL(Level_426, (Level_426::Needs()));

} // namespace game
