// Custom-tap level Level_54: one press; animation 1 and every cue, complete with its length.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_54 final : public SinglePressLevel<Level_54> {
public:
    static constexpr std::string_view kTapField = "Tap_0";
    static constexpr PressRow kRow{};
};

QUIMBLY_REGISTER_LEVEL(Level_54, (Level_54::Needs()));

} // namespace game
