// Custom-tap level Level_518: three taps in any order, each with its own animation; the third
// completes with its animation's length, then animation 7 and every cue.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_518 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_518::tap1)
            .Add("tap2", &Level_518::tap2)
            .Add("tap3", &Level_518::tap3)
            .Add("skeleton2", &Level_518::skeleton2)
            .Add("skeleton3", &Level_518::skeleton3);
    }

    /// Tap i switches `Skeleton_0` to this animation plus i.
    static constexpr int kFirstTapAnimation = 3;
    static constexpr int kFinalAnimation = 7;

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    engine::Ref<game::Tap> tap3;
    engine::Ref<engine::Skeleton> skeleton2;
    engine::Ref<engine::Skeleton> skeleton3;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(AllTaps(), gameManager, &Level_518::CheckForComplete);
        Register(AllTaps());
    }

private:
    /// `CheckForComplete_Tap1` to `_Tap3`.
    void CheckForComplete(std::size_t i) {
        ++tapCount;
        Retire(AllTaps()[i], kit::RetireBy::Disable);
        Sw(kFirstTapAnimation + static_cast<int>(i));
        HandOver(kit::HintButton::IfLive);
        CheckAndComplete();
    }
    void CheckAndComplete() {
        const auto current = kit::D(SkeletonTools::GetCurrentAnimationIndex(Skeleton_0));
        if (tapCount <= 2) return;
        Done(current);
        Later(current, [this] {
            Sw(kFinalAnimation);
            All();
            Hide(skeleton2);
            Hide(skeleton3);
        });
    }
    Taps AllTaps() const { return {tap1, tap2, tap3}; }

    int tapCount = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_518, {.mechanicCount = 3, .animationIndices = {0, 3, 4, 5, 7}});

} // namespace game
