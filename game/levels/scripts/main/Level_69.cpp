// Custom-tap level Level_69: one press; animation 1 and every cue, complete with its length.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_69 final : public SinglePressLevel<Level_69> {
public:
    static constexpr std::string_view kTapField = "Tap_0";
    static constexpr PressRow kRow{};
};

QUIMBLY_REGISTER_LEVEL(Level_69, (Level_69::Needs()));

} // namespace game
