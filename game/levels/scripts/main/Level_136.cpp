// Custom-tap level Level_136.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

// Takes all its press behaviour from the shared base, because its row sets nothing.
class Level_136 final : public SinglePressLevel<Level_136> {
public:
    static constexpr PressRow kRow{};
};

QUIMBLY_REGISTER_LEVEL(Level_136, (Level_136::Needs()));

} // namespace game
