// Counted-drag level Level_437: two items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_437 final : public CountedDragLevel<Level_437> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(2, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_437, (Level_437::Needs()));

} // namespace game
