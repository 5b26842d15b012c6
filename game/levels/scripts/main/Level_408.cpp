// Counted-drag level Level_408: the face dressed in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// One step list serves all three items, which is why the drop order is free; the third counted
// drop starts the closing steps.
class Level_408 final : public CountedDragLevel<Level_408> {
public:
    // The closing hides all three objects before it switches to animation 3, so no loose piece
    // stays over the new picture.
    static constexpr CountedRow kRow{.items = 3,
                                     .slots = 3,
                                     .counter = 3,
                                     .each = kit::kDressUp,
                                     .final = {kit::HideObject(1), kit::HideObject(0),
                                               kit::HideObject(2), kit::Sw(3), kit::AllCues,
                                               kit::Done(kit::Sec(2))},
                                     .objects = {"ear", "nose", "pants"}};
};

QUIMBLY_REGISTER_LEVEL(Level_408, (Level_408::Needs()));

} // namespace game
