// Counted-drag level Level_415: three items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_415 final : public CountedDragLevel<Level_415> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(3, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_415, (Level_415::Needs()));

} // namespace game
