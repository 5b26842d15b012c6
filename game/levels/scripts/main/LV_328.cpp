// Shaving level LV_328: the machine shows only while the tool shaves, the still tool picture
// otherwise, and makes no sound of its own; the finish fades the leg and switches the picture to
// animation 2.
#include "game/levels/scripts/common/ShavingLevel.h"

namespace game {

class LV_328 final : public ShavingLevel<LV_328> {
public:
    static constexpr ShavingRow kRow{.stillPicture = "shovel",
                                     .machineClip = false,
                                     .finishAnimation = 2,
                                     .fadesHair = false,
                                     .disablesTool = false};
};

QUIMBLY_REGISTER_LEVEL(LV_328, (LV_328::Needs()));

} // namespace game
