// Counted-drag level Level_419: three items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_419 final : public CountedDragLevel<Level_419> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(3, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_419, (Level_419::Needs()));

} // namespace game
