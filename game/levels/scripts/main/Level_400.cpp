// Counted-drag level Level_400: three items in turn; the success waits for the last animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_400 final : public CountedDragLevel<Level_400> {
public:
    static constexpr CountedRow kRow = kit::SequentialRow(3, {kit::AllCues, kit::Done(kit::D(3))});
};

QUIMBLY_REGISTER_LEVEL(Level_400, (Level_400::Needs()));

} // namespace game
