// Scratch level Level_83: the eraser turns into a machine while it works; completion shows
// animation 2.
#include "game/levels/scripts/common/ScratchToolLevel.h"

namespace game {

class Level_83 final : public ScratchToolLevel<Level_83> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.85f, .delay = kit::D(1), .action = kit::Act::Callback};
    static constexpr std::string_view kToolField = "machineAnimation";
    static constexpr bool kLogsEveryEntry = true;

protected:
    void DoOnCompleteAdditional() override {
        Sw(2);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_83, (Level_83::Needs({.animationIndices = {2}})));

} // namespace game
