// Sandbox tap level SB_19: road tiles turned a quarter by their taps, several at once; when a
// turn ends with every tile straight the board fades, animation 1 then 2 plays and the level
// completes after 4 s. The taps keep working: a later turn that leaves every tile straight
// completes again.
#include "game/levels/LevelHint.h"
#include "game/levels/scripts/common/RoadsLevel.h"

namespace game {

class SB_19 final : public RoadsLevel {
public:
    static constexpr int kTaps = 4;
    static constexpr float kTurnSeconds = 1.f;

protected:
    void ClickTap(std::size_t i) override {
        Taps[i]->Disable();
        // The turn is set going first so that, both ending together, a finish comes before the
        // tap works again: the finish switches the taps off, and this one must still work.
        Turn(i, kTurnSeconds);
        Later(kit::Sec(kTurnSeconds), [this, i] { Taps[i]->Enable(); });
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
    }
    void CheckCompletion() override {
        if (StraightRoads() == static_cast<int>(Taps.size())) Complete();
    }
    void Complete() override {
        FadeBoard();
        Sw(1);
        SwD(2, kit::D(1));
        Done(kit::Sec(4));
        LevelHint->KillAll();
    }
};

QUIMBLY_REGISTER_LEVEL(SB_19, {.mechanicCount = SB_19::kTaps, .animationIndices = {0, 1, 2}});

} // namespace game
