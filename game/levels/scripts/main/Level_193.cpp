// Named-target level Level_193: either fruit counts on either target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Each drop shows the matching fruit object, hides the dragged item and counts; the second starts
// animation 1 and hides the blender. Animation 2 waits for 1 to finish, so `Done` is timed at the
// sum of both lengths.
class Level_193 final : public CountedDragLevel<Level_193> {
public:
    static constexpr CountedRow kRow{.mode = kit::CountedMode::Named, .slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::ShowObject(0), kit::Hide, kit::Inc, kit::Check, kit::HintOn, kit::Kill},
                kit::Steps{kit::Guard, kit::ShowObject(1), kit::Hide, kit::Inc, kit::Check, kit::Kill}},
      .final = {kit::Sw(1), kit::HideObject(2), kit::A(0), kit::Later(kit::D(1), 2), kit::Sw(2), kit::A(1), kit::Done(kit::D(1) + kit::D(2))},
      .objects = {"banana", "strawberry", "blender"}};
};

QUIMBLY_REGISTER_LEVEL(Level_193, (Level_193::Needs()));

} // namespace game
