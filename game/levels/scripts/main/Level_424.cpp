// Counted-drag level Level_424: three items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_424 final : public CountedDragLevel<Level_424> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(3, {kit::AllCues, kit::Done(kit::Sec(1))});
};

QUIMBLY_REGISTER_LEVEL(Level_424, (Level_424::Needs()));

} // namespace game
