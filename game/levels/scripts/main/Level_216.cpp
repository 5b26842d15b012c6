// Drag-and-decoy level Level_216: an intro of animations 0, 1 and 2 (looping), each step only
// while the animation it follows is still current, so a success during the intro ends it.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_216 final : public DragLevel<Level_216> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .delay = kit::D(1) + kit::D(2),
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Sw(3), kit::A(1), kit::Hide, kit::OffDecoy}};

protected:
    void Setup() override {
        After(kit::D(0), &Level_216::IntroSecondPart);
        SwitchIfStill(1, 2, kit::Loop::Yes, kit::D(1) + kit::D(0));
    }

private:
    void IntroSecondPart() {
        if (SkeletonTools::GetCurrentAnimationIndex(Skeleton_0) != 0) return;
        Cue(0);
        Sw(1);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_216, (Level_216::Needs({.cueIndices = {0}})));

} // namespace game
