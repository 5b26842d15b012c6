// Counted-drag level Level_429: two items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_429 final : public CountedDragLevel<Level_429> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(2, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_429, (Level_429::Needs()));

} // namespace game
