// Counted-drag level Level_421: three items in turn between an opening cue and two closing ones.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_421 final : public CountedDragLevel<Level_421> {
public:
    static constexpr CountedRow kRow =
        kit::SequentialRow(3, {kit::A(1), kit::A(2), kit::Done(kit::Sec(2))}, {kit::A(0)});
};

QUIMBLY_REGISTER_LEVEL(Level_421, (Level_421::Needs()));

} // namespace game
