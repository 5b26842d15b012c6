// Drag-away level Level_158.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Uses drag-away mode, so no slots are set. The steps hide babyArm, object 0, before animation 1
// and carry their own Done; the 0.25 s fade-out comes last.
class Level_158 final : public DragLevel<Level_158> {
public:
    static constexpr DragRow kRow{.mode = ItemMode::DragAway,
                                  .steps = {kit::HideObject(0), kit::Off, kit::Sw(1), kit::AllCues,
                                            kit::Done(kit::D(1)), kit::Kill, kit::FadeOut(0.25f)},
                                  .objects = {"babyArm"}};
};

QUIMBLY_REGISTER_LEVEL(Level_158, (Level_158::Needs()));

} // namespace game
