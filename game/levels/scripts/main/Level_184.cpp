// Named-target level Level_184: three items opened one after another with their trigger objects.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Opens three drags in sequence: setup enables collider 0, and the first two step lists each
// enable the next item's collider and swap the shown trigger object.
class Level_184 final : public CountedDragLevel<Level_184> {
public:
    // The second number of `IfCount` is how many following entries belong to it: count 3 owns
    // five, from `Sw(3)` to `Done`, so a new entry there must raise it. `Done` adds D(3) and D(4)
    // because animation 4 starts after 3 has played.
    static constexpr CountedRow kRow{.items = 3, .mode = kit::CountedMode::Named, .slots = 3,
      .targets = kit::kOwnTargets,
      .setup = {kit::ShowObject(0), kit::ColliderOn(0)},
      .steps = {kit::Steps{kit::GuardTarget, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::ColliderOff(0), kit::ColliderOn(1), kit::HideObject(0), kit::ShowObject(1), kit::Routine},
                kit::Steps{kit::GuardTarget, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::ColliderOn(2), kit::HideObject(1), kit::ShowObject(2), kit::Routine},
                kit::Steps{kit::GuardTarget, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::Routine}},
      .routine = {kit::IfCount(1, 1), kit::SwLoop(1), kit::IfCount(2, 1), kit::SwLoop(2),
                  kit::IfCount(3, 5), kit::Sw(3), kit::Later(kit::D(3), 1), kit::A(0), kit::SwD(4, kit::D(3)), kit::Done(kit::D(3) + kit::D(4))},
      .objects = {"passiveTrigger1", "passiveTrigger2", "passiveTrigger3"}};
};

QUIMBLY_REGISTER_LEVEL(Level_184, (Level_184::Needs()));

} // namespace game
