// Custom-tap level Level_485: three balloons, each set off by its own tap; only `tap1`'s is the
// right one and completes after a second with animation 5, confetti and cue 0.
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Holds the balloons paused until a tap sets one going. Each tap has its own handler, which
// disables that tap and releases one balloon through Release; the handler of `tap1` goes on to
// DoComplete, which ends the level and locks the remaining taps.
class Level_485 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_485::tap1)
            .Add("tap2", &Level_485::tap2)
            .Add("tap3", &Level_485::tap3)
            .Add("baloonAnimations", &Level_485::baloonAnimations)
            .Add("confetti", &Level_485::confetti);
    }

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    engine::Ref<game::Tap> tap3;
    // Indexed by Release, not by tap number: `tap1` plays entry 1, `tap2` entry 0 and `tap3` entry
    // 2, so the order of this list matters.
    std::vector<engine::Ref<engine::Skeleton>> baloonAnimations;
    engine::Ref<engine::SceneObject> confetti;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap1, gameManager, Bind(&Level_485::CheckForComplete_Tap1));
        Wire(tap2, gameManager, Bind(&Level_485::CheckForComplete_Tap2));
        Wire(tap3, gameManager, Bind(&Level_485::CheckForComplete_Tap3));
        // Just `tap1` counts as a mechanic, in line with the mechanicCount of 1 below; the other
        // two are wired but not needed to solve the level.
        Mechanics.push_back(tap1);
        for (const auto& balloon : baloonAnimations) {
            if (balloon) balloon->Pause();
        }
        // Kept out of sight until DoComplete shows it.
        Hide(confetti);
    }

private:
    void CheckForComplete_Tap1() {
        Retire(tap1, kit::RetireBy::Disable);
        HandOver(kit::HintButton::IfLive);
        Release(1);
        DoComplete();
    }
    void CheckForComplete_Tap2() {
        tap2->Disable();
        Release(0);
    }
    void CheckForComplete_Tap3() {
        tap3->Disable();
        Release(2);
    }
    void DoComplete() {
        Show(confetti);
        Sw(5);
        Cue(0);
        Done(kit::Sec(1));
        // Stops `tap2` and `tap3` from releasing balloons during the second before completion.
        DisableAllTaps();
    }
    void DisableAllTaps() {
        for (const auto& tap : {tap1, tap2, tap3}) tap->Disable();
    }
    /// Balloon `index` starts moving.
    void Release(std::size_t index) {
        // A short list or an empty entry makes the release a no-op.
        if (index < baloonAnimations.size() && baloonAnimations[index])
            baloonAnimations[index]->Play();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_485,
                       {.mechanicCount = 1, .animationIndices = {0, 5}, .cueIndices = {0}});

} // namespace game
