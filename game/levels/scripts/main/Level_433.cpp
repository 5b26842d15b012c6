// Scratch level Level_433: the eraser works on `Cover1`; animation 2 follows the success
// animation.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_433 final : public ScratchLevel<Level_433> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.75f, .delay = kit::Sec(2), .action = kit::Act::Callback};
    static constexpr std::string_view kCoverField = "Cover1";

protected:
    void DoOnCompleteAdditional() override {
        Next();
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_433, (Level_433::Needs({.animationIndices = {2}})));

} // namespace game
