// Counted-drag level Level_417: three items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_417 final : public CountedDragLevel<Level_417> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(3, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_417, (Level_417::Needs()));

} // namespace game
