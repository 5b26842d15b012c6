// Scratch level Level_452: the eraser turns into scissors while it cuts; completion shows
// animation 2, then 3.
#include "game/levels/scripts/common/ScratchToolLevel.h"

namespace game {

class Level_452 final : public ScratchToolLevel<Level_452> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.75f, .delay = kit::Sec(2), .action = kit::Act::Callback};
    static constexpr std::string_view kToolField = "scissorsAnimation";
    static constexpr bool kLogsEveryEntry = false;

protected:
    void DoOnCompleteAdditional() override {
        Sw(2);
        Next();
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_452, (Level_452::Needs({.animationIndices = {2, 3}})));

} // namespace game
