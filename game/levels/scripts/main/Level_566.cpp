// Selective erase level Level_566: `Cover` rubbed away while `CoverFake` stays nearly whole;
// the opening animation moves on to the next one, looping; success shows animation 2.
#include "game/levels/scripts/common/SelectiveScratchLevel.h"

namespace game {

class Level_566 final : public SelectiveScratchLevel<Level_566> {
public:
    static constexpr SelectiveRow kRow{.covers = {"CoverFake", "Cover"},
                                       .eraseAbove = 0.9f,
                                       .spareBelow = 0.1f,
                                       .successAnim = 2,
                                       .logsProgress = true};

protected:
    void BeforeHints() override { Next(kit::Loop::Yes); }
};

QUIMBLY_REGISTER_LEVEL(Level_566, (Level_566::Needs()));

} // namespace game
