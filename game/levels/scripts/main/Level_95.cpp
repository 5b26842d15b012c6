// Single-drag level Level_95: the looping cue 0 goes on for 2 s into the success.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_95 final : public DragLevel<Level_95> {
public:
    static constexpr DragRow kRow{
        .opening = {kit::LoopFrom(0, 25)},
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::A(1), kit::A(2), kit::Own}};

protected:
    void OwnStep() override { After(kit::Sec(2), &Level_95::StopLoop); }
};

QUIMBLY_REGISTER_LEVEL(Level_95, (Level_95::Needs()));

} // namespace game
