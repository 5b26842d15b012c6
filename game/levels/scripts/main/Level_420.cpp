// Named-target level Level_420: either item counts on any target, each playing its own skeleton;
// the closing waits the length of the finishing item's animation.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_420 final : public CountedDragLevel<Level_420> {
public:
    static constexpr CountedRow kRow{
        .mode = kit::CountedMode::Named,
        .slots = 2,
        .counter = 2,
        .steps = {kit::Steps{kit::Guard, kit::Routine, kit::A(0), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Routine, kit::Inc, kit::Check, kit::Hide, kit::Kill,
                             kit::HintBtn}},
        .final = {kit::Own, kit::Later(kit::Sec(1.5f), 1), kit::A(2), kit::Done(kit::Sec(2))}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("skeletonFemale", &Level_420::skeletonFemale)
            .Add("skeletonMale", &Level_420::skeletonMale);
    }

    engine::Ref<engine::Skeleton> skeletonFemale;
    engine::Ref<engine::Skeleton> skeletonMale;
    /// The length of the animation the latest step played, which the closing waits.
    float lastPlayedAnimDuration = 0.f;

protected:
    /// Item 0 plays `skeletonFemale`'s animation 2, item 1 `skeletonMale`'s animation 3.
    void RunRoutine(const engine::Ref<game::Drag>& /*item*/, int index) override {
        const auto& skeleton = index == 0 ? skeletonFemale : skeletonMale;
        const int animation = index == 0 ? kFemaleStep : kMaleStep;
        SkeletonTools::Switch(skeleton, animation, false, true);
        if (skeleton) skeleton->SetLoop(false);
        lastPlayedAnimDuration = SkeletonTools::Duration(skeleton, animation);
    }

    void OwnStep() override { Delay(Bind(&Level_420::Close), lastPlayedAnimDuration); }

private:
    static constexpr int kFemaleStep = 2;
    static constexpr int kMaleStep = 3;
    static constexpr int kMaleClosing = 4;

    void Close() {
        Hide(skeletonFemale);
        if (skeletonMale) skeletonMale->SetLoop(true);
        SkeletonTools::Switch(skeletonMale, kMaleClosing, false, true);
        SkeletonTools::CheckCompletionAndSwitchNext(skeletonMale, false);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_420, (Level_420::Needs()));

} // namespace game
