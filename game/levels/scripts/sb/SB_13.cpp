// Sandbox tap level SB_13: four road tiles, each turned a quarter by its tap, one tile at a
// time; when a turn ends with exactly four tiles straight the board fades and the level
// completes after 4 s, switching to animation 1 a second later.
#include "game/levels/LevelHint.h"
#include "game/levels/scripts/common/RoadsLevel.h"

namespace game {

class SB_13 final : public RoadsLevel {
public:
    static constexpr int kTaps = 4;
    static constexpr int kStraightToWin = 4;
    static constexpr float kTurnSeconds = 0.3f;

    bool IsCompleted = false;
    /// A tile is turning; presses wait.
    bool isTapped = false;

protected:
    void ClickTap(std::size_t i) override {
        if (isTapped) return;
        Taps[i]->Disable();
        Turn(i, kTurnSeconds);
        Later(kit::Sec(kTurnSeconds), [this, i] { CheckAndEnableTap(i); });
        LevelHint->Kill(Taps[i]);
        HandOver(kit::HintButton::IfLive);
        isTapped = true;
    }
    void CheckCompletion() override {
        if (StraightRoads() == kStraightToWin) Complete();
    }
    void Complete() override {
        IsCompleted = true;
        for (const auto& tap : Taps) tap->Disable();
        FadeBoard();
        SwD(1, kit::Sec(1));
        Done(kit::Sec(4));
        LevelHint->KillAll();
    }

private:
    void CheckAndEnableTap(std::size_t i) {
        if (IsCompleted) return;
        isTapped = false;
        Taps[i]->Enable();
    }
};

QUIMBLY_REGISTER_LEVEL(SB_13, {.mechanicCount = SB_13::kTaps, .animationIndices = {0, 1}});

} // namespace game
