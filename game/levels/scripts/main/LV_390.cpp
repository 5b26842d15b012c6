// Shaving level LV_390: the machine shows only while the tool shaves, the still tool picture
// otherwise; its clip restarts every 2 s on a zone, and the cue a zone entry asks for is cut by
// the machine's first restart before it sounds. The finish fades the hair and switches the
// picture to animation 3.
#include "game/levels/scripts/common/ShavingLevel.h"

namespace game {

class LV_390 final : public ShavingLevel<LV_390> {
public:
    static constexpr ShavingRow kRow{.stillPicture = "machineSprite",
                                     .entryCue = true,
                                     .finishAnimation = 3,
                                     .fadesLeg = false,
                                     .disablesTool = false};
};

QUIMBLY_REGISTER_LEVEL(LV_390, (LV_390::Needs()));

} // namespace game
