// Draw-through level Level_297: animation 0 with cues 0 and 1 at the opening, then animation 1
// as the idle loop unless the level is solved first; the success plays cues 2 and 3 and ends
// on animation 2.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_297 final : public DrawThroughLevel<Level_297> {
public:
    static constexpr DrawRow kRow{.count = 4,
                                  .action = kit::Act::Callback,
                                  .delay = kit::Sec(2),
                                  .opening = kit::Sound::Cues({0, 1}),
                                  .sound = kit::Sound::Cues({2, 3})};

protected:
    void Setup() override {
        Sw(0);
        SwitchIfStill(0, 1, kit::Loop::Yes, kit::D(0));
    }
    /// The level's own success step (`OnCompleteAdditional`): the row's cues, then animation 2.
    void Complete() override {
        DrawThroughLevel::Complete();
        Sw(2);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_297, (Level_297::Needs({.animationIndices = {2}})));

} // namespace game
