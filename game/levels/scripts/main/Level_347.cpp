// Custom-tap level Level_347: two taps in order without sound; the second completes at once with
// animation 2, then 3.
#include "game/levels/scripts/common/TwoTapOrderLevel.h"

namespace game {

class Level_347 final : public TwoTapOrderLevel<Level_347> {
public:
    static constexpr TwoTapRow kRow{.delay = kit::Sec(0), .thenNext = true};
};

QUIMBLY_REGISTER_LEVEL(Level_347, (Level_347::Needs()));

} // namespace game
