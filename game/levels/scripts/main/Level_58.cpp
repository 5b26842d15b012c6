// Custom-tap level Level_58: one press; animation 1 and every cue, complete after 2 s.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_58 final : public SinglePressLevel<Level_58> {
public:
    static constexpr std::string_view kTapField = "Tap_0";
    static constexpr PressRow kRow{.delay = kit::Sec(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_58, (Level_58::Needs()));

} // namespace game
