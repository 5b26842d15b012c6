// Counted-drag level Level_108: three items opened one after another, each with its own
// target; a second skeleton `Props` comes out at the first step and plays along.
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_108 final : public CountedDragLevel<Level_108> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("Props", &Level_108::Props);
    }

    enum Part { ShowAndPlayProps, PropsTo3, SuccessAfterProps4, PropsTo4 };

    /// The animations of `Props` its second and third steps switch to.
    static constexpr int kPropsSecond = 3;
    static constexpr int kPropsLast = 4;

    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(1), kit::HideTrigger(0), kit::ShowTrigger(1), kit::Inc, kit::Check, kit::HintOn, kit::Kill, kit::OwnPart(ShowAndPlayProps), kit::Named("Splash_0", 15)},
                kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(2), kit::HideTrigger(1), kit::ShowTrigger(2), kit::Inc, kit::Check, kit::HintOn, kit::Kill, kit::OwnPart(PropsTo3), kit::Named("Splash_0", 15)},
                kit::Steps{kit::Guard, kit::OwnPart(SuccessAfterProps4), kit::Hide, kit::Inc, kit::Later(kit::Sec(1), 2), kit::Check, kit::A(0), kit::Kill, kit::OwnPart(PropsTo4)}},
      .final = {kit::Done(kit::D(1))},
      .partAnimations = {1, -1, -1, -1}};

    /// The second skeleton, hidden until the first step.
    engine::Ref<engine::Skeleton> Props;

protected:
    void OwnPart(int part, const engine::Ref<game::Drag>&, int) override {
        switch (part) {
        case ShowAndPlayProps:
            Show(Props);
            SkeletonTools::Play(Props);
            break;
        case PropsTo3:
            SkeletonTools::Switch(Props, kPropsSecond);
            break;
        case SuccessAfterProps4:
            Delay(WeakAction(*this, [](Level_108& self) { self.Sw(1); }),
                  SkeletonTools::Duration(Props, kPropsLast));
            break;
        case PropsTo4:
            SkeletonTools::Switch(Props, kPropsLast);
            break;
        default:
            break;
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_108, (Level_108::Needs()));

} // namespace game
