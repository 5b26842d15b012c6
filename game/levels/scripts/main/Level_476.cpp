// Named-target level Level_476: two items animate their own skeletons; the second leaves the hint
// button as it was.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_476 final : public CountedDragLevel<Level_476> {
public:
    static constexpr CountedRow kRow{
        .mode = kit::CountedMode::Named,
        .slots = 2,
        .targets = kit::kOwnTargets,
        .counter = 2,
        .steps = {kit::Steps{kit::GuardTarget, kit::SwObject(0, 3), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::GuardTarget, kit::SwObject(1, 2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill}},
        .final = {kit::AllCues, kit::Done(kit::Sec(1))},
        .objects = {"femaleSkeleton", "maleSkeleton"}};
};

QUIMBLY_REGISTER_LEVEL(Level_476, (Level_476::Needs()));

} // namespace game
