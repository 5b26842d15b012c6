// Custom-tap level Level_178: cue 0 and the balloon clip at the press.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_178 final : public SinglePressLevel<Level_178> {
public:
    static constexpr PressRow kRow{.sound = kit::Sound::Cue(0)};

protected:
    void AfterPress() override { PlayLevelAudioByName("Balloon", 0); }
};

QUIMBLY_REGISTER_LEVEL(Level_178, (Level_178::Needs()));

} // namespace game
