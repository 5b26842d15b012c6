// Counted-drag level Level_402: three items in turn, each handing its target over to the next.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_402 final : public CountedDragLevel<Level_402> {
public:
    static constexpr CountedRow kRow =
        kit::TargetHandOverRow({kit::AllCues, kit::Done(kit::Sec(1))});
};

QUIMBLY_REGISTER_LEVEL(Level_402, (Level_402::Needs()));

} // namespace game
