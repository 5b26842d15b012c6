// Named-target level Level_160: each item fades its own cover in; the targets stay on.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_160 final : public CountedDragLevel<Level_160> {
public:
    static constexpr CountedRow kRow{.items = 3, .mode = kit::CountedMode::Named, .slots = 3,
      .targets = kit::kOwnTargets, .covers = kit::Covers::PerItem,
      .each = {kit::GuardTarget, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::Routine},
      .routine = {kit::FadeInCover(1.f), kit::IfCount(3, 4), kit::Sw(1), kit::Done(kit::D(1)), kit::FadeOutCovers(1.f), kit::A(0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_160, (Level_160::Needs()));

} // namespace game
