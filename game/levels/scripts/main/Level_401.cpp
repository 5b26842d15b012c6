// Counted-drag level Level_401: two items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_401 final : public CountedDragLevel<Level_401> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(2, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_401, (Level_401::Needs()));

} // namespace game
