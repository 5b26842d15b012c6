// Counted-drag level Level_403: three items in turn, each handing its target over to the next.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_403 final : public CountedDragLevel<Level_403> {
public:
    static constexpr CountedRow kRow =
        kit::TargetHandOverRow({kit::AllCues, kit::Done(kit::Sec(1))});
};

QUIMBLY_REGISTER_LEVEL(Level_403, (Level_403::Needs()));

} // namespace game
