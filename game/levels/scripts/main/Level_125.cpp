// Scratch level Level_125: once the intro has played, animation 1 loops; the eraser completes
// with animation 2.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_125 final : public ScratchLevel<Level_125> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.9f, .delay = kit::D(1), .action = kit::Act::None, .completionAnim = 2};

protected:
    /// Scheduled before the eraser is set up and not guarded: a cover erased before the intro
    /// ends is followed by this switch.
    void BeforeMechanics() override { After(kit::D(0), &Level_125::LoopAnimation1); }

private:
    void LoopAnimation1() { Sw(1, kit::Loop::Yes); }
};

QUIMBLY_REGISTER_LEVEL(Level_125, (Level_125::Needs()));

} // namespace game
