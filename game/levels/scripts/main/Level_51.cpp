// Custom-tap level Level_51: one press; animation 1 and every cue, complete after 2 s.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_51 final : public SinglePressLevel<Level_51> {
public:
    static constexpr std::string_view kTapField = "Tap_0";
    static constexpr PressRow kRow{.delay = kit::Sec(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_51, (Level_51::Needs()));

} // namespace game
