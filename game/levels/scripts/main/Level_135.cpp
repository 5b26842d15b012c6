// Custom-tap level Level_135.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

// Runs on the press row's defaults alone, since the empty row overrides no field.
class Level_135 final : public SinglePressLevel<Level_135> {
public:
    static constexpr PressRow kRow{};
};

QUIMBLY_REGISTER_LEVEL(Level_135, (Level_135::Needs()));

} // namespace game
