// Custom-tap level JB_14: one press; the tap off, animation 1 and cue 0, hints left to the
// completion.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class JB_14 final : public SinglePressLevel<JB_14> {
public:
    static constexpr PressRow kRow{.sound = kit::Sound::Cue(0), .killsHints = false};
};

QUIMBLY_REGISTER_LEVEL(JB_14, (JB_14::Needs()));

} // namespace game
