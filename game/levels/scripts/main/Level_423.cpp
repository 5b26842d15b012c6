// Counted-drag level Level_423: two items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_423 final : public CountedDragLevel<Level_423> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(2, {kit::AllCues, kit::Done(kit::Sec(2))});
};

QUIMBLY_REGISTER_LEVEL(Level_423, (Level_423::Needs()));

} // namespace game
