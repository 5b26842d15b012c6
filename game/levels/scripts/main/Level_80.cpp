// Drag-and-decoy level Level_80: the decoy shows `Cover`; a timed opening loops animation 1
// from 2.5 s on and switches the first target on once animation 0 has played, whatever the
// player does meanwhile.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_80 final : public DragLevel<Level_80> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .delay = kit::D(2),
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .sign = kit::Sign::Cover,
        .opening = {kit::A(0)},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(2), kit::A(1)}};

protected:
    void BeforeMechanics() override {
        Delay(Bind(&Level_80::LoopAnimation1), kLoopFromSeconds);
        After(kit::D(0), &Level_80::ShowFirstTarget);
    }

private:
    static constexpr float kLoopFromSeconds = 2.5f;

    void LoopAnimation1() { Sw(1, kit::Loop::Yes); }
    void ShowFirstTarget() {
        if (!PassiveTriggers.empty()) Show(PassiveTriggers.front());
    }
};

QUIMBLY_REGISTER_LEVEL(Level_80, (Level_80::Needs()));

} // namespace game
