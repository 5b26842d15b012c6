// Two-button level Level_587: the first button plays the scene one stage forward (animation
// k + 1, then k + 2 looping), the second three back; both are locked while the animation
// started plays. Reaching animation 5 solves the level with its length and locks both for good.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_587 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_587::tap1).Add("tap2", &Level_587::tap2);
    }

    /// The animation that solves the level.
    static constexpr int kSolving = 5;
    /// How far back the second button goes.
    static constexpr int kBack = 3;

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    int animationIndex = 0;
    bool _isTapped = false;
    bool isCompleted = false;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap1, gameManager, Bind(&Level_587::CheckForComplete_Tap1));
        Wire(tap2, gameManager, Bind(&Level_587::CheckForComplete_Tap2));
        Register({tap1, tap2});
    }

private:
    void CheckForComplete_Tap1() {
        if (_isTapped) return;
        _isTapped = true;
        animationIndex = SkeletonTools::GetCurrentAnimationIndex(Skeleton_0) + 1;
        DisableTapUntilAnimationDone(animationIndex);
        Sw(animationIndex);
        if (animationIndex != kSolving) {
            SkeletonTools::CheckCompletionAndSwitch(Skeleton_0, animationIndex, animationIndex + 1,
                                                    true);
            return;
        }
        Done(kit::D(kSolving));
        SetTapsEnabled(false);
        isCompleted = true;
        LevelHint->KillAll();
    }
    void CheckForComplete_Tap2() {
        if (_isTapped) return;
        _isTapped = true;
        animationIndex = SkeletonTools::GetCurrentAnimationIndex(Skeleton_0) - kBack;
        if (animationIndex < 0) {
            DisableTapUntilAnimationDone(0);
            Sw(0, kit::Loop::Yes);
            return;
        }
        DisableTapUntilAnimationDone(animationIndex);
        Sw(animationIndex, kit::Loop::Yes);
        SkeletonTools::CheckCompletionAndSwitchNext(Skeleton_0, false);
    }
    void DisableTapUntilAnimationDone(int index) {
        SetTapsEnabled(false);
        Later(kit::D(index), [this] {
            if (isCompleted) return;
            SetTapsEnabled(true);
            _isTapped = false;
        });
    }
    void SetTapsEnabled(bool enabled) {
        for (const auto& tap : {tap1, tap2}) {
            if (enabled) {
                tap->Enable();
            } else {
                tap->Disable();
            }
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_587, {.mechanicCount = 2, .animationIndices = {0, 1, 2, 3, 4, 5}});

} // namespace game
