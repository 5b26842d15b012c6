// Counted-drag level Level_404: three items in turn, without a sound.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_404 final : public CountedDragLevel<Level_404> {
public:
    static constexpr CountedRow kRow = kit::SequentialRow(3, {kit::Done(kit::D(3))});
};

QUIMBLY_REGISTER_LEVEL(Level_404, (Level_404::Needs()));

} // namespace game
