// Multi-tap level Level_47: one button moves the scene a stage on per press, three times. A stage
// plays its lead-in and then loops; the third press plays animation 5 and completes with its
// length. The button is locked 1 s after each press.
#include "framework/log/DebugLine.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <array>

namespace game {

class Level_47 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap", &Level_47::Tap).Add("Skeleton_1", &Level_47::Skeleton_1);
    }

    /// Per stage: the animation that leads into it and the one that loops while it lasts.
    static constexpr std::array<std::array<int, 2>, 4> AnimationMap{{{0, 0}, {1, 2}, {3, 4}, {5, 5}}};

    engine::Ref<game::Tap> Tap;
    engine::Ref<engine::Skeleton> Skeleton_1;
    int counterCurrent = 0;
    int counterMax = 3;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Tap->InitializeForSkeletonSwitch(gameManager, Bind(&Level_47::OnClick));
        Mechanics.push_back(Tap);
    }

private:
    void OnClick() {
        if (counterCurrent >= counterMax) return;
        Tap->Disable();
        if (counterCurrent <= 1) Cue(counterCurrent);
        const int stage = ++counterCurrent;
        SkeletonTools::Switch(Skeleton_1, 0, false);
        if (stage < counterMax) {
            const int leadIn = AnimationMap[stage][0];
            Sw(leadIn);
            Later(kit::Sec(1), [this] { Tap->Enable(); });
            RestartDelay(WeakAction(*this, [stage](Level_47& level) {
                             level.Sw(AnimationMap[stage][1], kit::Loop::Yes);
                         }),
                         Duration(leadIn));
            return;
        }
        GenericTools::KillRestartDelay();
        const int finale = AnimationMap[counterMax][0];
        CompleteByTime(Duration(finale));
        HideHintButton();
        Sw(finale);
        LevelHint->KillAll();
        Cue(2);
        framework::DebugLine::Log("tag", counterCurrent);
    }
    float Duration(int index) const { return SkeletonTools::Duration(Skeleton_0, index); }
};

QUIMBLY_REGISTER_LEVEL(Level_47, {.mechanicCount = 1, .animationIndices = {0, 1, 2, 3, 4, 5},
                                  .cueIndices = {0, 1, 2}});

} // namespace game
