// Named-target level Level_407: two items animate their own skeletons.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Each item counts only on its own target, and the second counted drop brings the shared counter
// to 2 and starts the closing steps. The step lists differ only in the skeleton they switch: item
// 0 puts object 0 on animation 2, item 1 puts object 1 on animation 3.
class Level_407 final : public CountedDragLevel<Level_407> {
public:
    // Later holds back just the one step after it, so object 0 switches to animation 4 half a
    // second on, while Done stands outside that delay.
    static constexpr CountedRow kRow{
        .mode = kit::CountedMode::Named,
        .slots = 2,
        .targets = kit::kOwnTargets,
        .counter = 2,
        .setup = {kit::AllCues},
        .steps = {kit::Steps{kit::GuardTarget, kit::SwObject(0, 2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::GuardTarget, kit::SwObject(1, 3), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn}},
        .final = {kit::Later(kit::Sec(0.5f), 1), kit::SwObject(0, 4), kit::Done(kit::Sec(2))},
        .objects = {"skeleton1", "skeleton2"}};
};

QUIMBLY_REGISTER_LEVEL(Level_407, (Level_407::Needs()));

} // namespace game
