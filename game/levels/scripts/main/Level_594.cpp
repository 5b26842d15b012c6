// Two-button level Level_594: the first button closes the window (animation 1); after that the
// second solves the level with animation 2's length. Before it, the second only replays the
// scene once and freezes it, ignoring presses while the replay runs.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_594 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_594::tap1).Add("tap2", &Level_594::tap2);
    }

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    bool isWindowClosed = false;
    bool canTap = true;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(tap1, gameManager, Bind(&Level_594::CheckForComplete_Tap1));
        Wire(tap2, gameManager, Bind(&Level_594::CheckForComplete_Tap2));
        Register({tap1, tap2});
    }

private:
    void CheckForComplete_Tap1() {
        Hide(tap1);
        Sw(1);
        isWindowClosed = true;
        LevelHint->Kill(tap1);
        HandOver(kit::HintButton::IfLive);
        Later(kit::D(1), [this] { Show(tap2); });
    }
    void CheckForComplete_Tap2() {
        if (isWindowClosed) {
            Sw(2);
            tap2->Disable();
            LevelHint->Kill(tap2);
            Done(kit::D(2));
            return;
        }
        if (!canTap) return;
        SkeletonTools::Play(Skeleton_0);
        canTap = false;
        Later(kit::D(0), [this] {
            canTap = true;
            SkeletonTools::Pause(Skeleton_0);
        });
    }
};

QUIMBLY_REGISTER_LEVEL(Level_594, {.mechanicCount = 2, .animationIndices = {0, 1, 2}});

} // namespace game
