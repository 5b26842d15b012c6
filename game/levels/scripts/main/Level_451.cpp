// Counted-drag level Level_451: the teeth put in in any order; half a second later the picture
// takes over.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_451 final : public CountedDragLevel<Level_451> {
public:
    static constexpr CountedRow kRow{.slots = 2,
                                     .counter = 2,
                                     .each = kit::kDressUp,
                                     .final = {kit::Later(kit::Sec(0.5f), 4), kit::HideObject(1),
                                               kit::HideObject(0), kit::Sw(3), kit::Next,
                                               kit::Done(kit::D(3))},
                                     .objects = {"upperTeeth", "underTeeth"}};
};

QUIMBLY_REGISTER_LEVEL(Level_451, (Level_451::Needs()));

} // namespace game
