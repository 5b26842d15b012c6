// Named-target level Level_164: the candle and the tower, each on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_164 final : public CountedDragLevel<Level_164> {
public:
    static constexpr CountedRow kRow{.mode = kit::CountedMode::Named, .slots = 2,
      .targets = kit::kOwnTargets, .counter = 2,
      .steps = {kit::Steps{kit::GuardTarget, kit::ShowObject(0), kit::HideTarget, kit::Hide, kit::Inc, kit::Check, kit::HintOn, kit::Kill},
                kit::Steps{kit::GuardTarget, kit::ShowObject(1), kit::HideTarget, kit::Hide, kit::Inc, kit::Check, kit::Kill}},
      .final = {kit::HideObject(0), kit::HideObject(1), kit::Sw(1), kit::Done(kit::D(1))},
      .objects = {"candle", "eiffel"}};
};

QUIMBLY_REGISTER_LEVEL(Level_164, (Level_164::Needs()));

} // namespace game
