// Draw-through level Level_551: cue 0 repeats every 5.2 s from the opening on; completion plays
// cues 1 and 2.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_551 final : public DrawThroughLevel<Level_551> {
public:
    static constexpr DrawRow kRow{.count = 4,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .sound = kit::Sound::Cues({1, 2})};

protected:
    void BeforeHints() override { PlayLevelAudio(0, true, kRepeatSeconds); }

private:
    static constexpr float kRepeatSeconds = 5.2f;
};

QUIMBLY_REGISTER_LEVEL(Level_551, (Level_551::Needs({.cueIndices = {0}})));

} // namespace game
