// Multi-tap level Level_49: three chickens, each tapped once; the third tap completes with the
// length of animation 1, which starts half a second later. The chickens move from the first
// frame on.
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Pairs three taps with three chicken skeletons and counts the taps. The per-tap handlers all pass
// through OnClickTap, which reacts on the chicken, disables the tap and calls Count; the third
// call there starts the level's own animation and the completion.
class Level_49 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap_0", &Level_49::Tap_0)
            .Add("Tap_1", &Level_49::Tap_1)
            .Add("Tap_2", &Level_49::Tap_2)
            .Add("Chicken_0", &Level_49::Chicken_0)
            .Add("Chicken_1", &Level_49::Chicken_1)
            .Add("Chicken_2", &Level_49::Chicken_2);
    }

    engine::Ref<game::Tap> Tap_0;
    engine::Ref<game::Tap> Tap_1;
    engine::Ref<game::Tap> Tap_2;
    engine::Ref<engine::Skeleton> Chicken_0;
    engine::Ref<engine::Skeleton> Chicken_1;
    engine::Ref<engine::Skeleton> Chicken_2;
    int counterCurrent = 0;
    // Has to match the number of taps registered and the mechanicCount below; a higher value would
    // never be reached, since each tap works once.
    int counterCurrentMax = 3;

    void PlayScreen() override {
        CustomTapLevel::PlayScreen();
        for (const auto& chicken : {Chicken_0, Chicken_1, Chicken_2}) SkeletonTools::Play(chicken);
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap_0, gameManager, Bind(&Level_49::OnClickTap_0));
        Wire(Tap_1, gameManager, Bind(&Level_49::OnClickTap_1));
        Wire(Tap_2, gameManager, Bind(&Level_49::OnClickTap_2));
        Register({Tap_0, Tap_1, Tap_2});
    }

private:
    // The handlers take no arguments, so each one fixes which chicken belongs to its tap.
    void OnClickTap_0() { OnClickTap(Tap_0, Chicken_0); }
    void OnClickTap_1() { OnClickTap(Tap_1, Chicken_1); }
    void OnClickTap_2() { OnClickTap(Tap_2, Chicken_2); }
    void OnClickTap(const engine::Ref<game::Tap>& tap, const engine::Ref<engine::Skeleton>& chicken) {
        SkeletonTools::Switch(chicken, 1, false);
        // Disabling the tap keeps a second press on the same chicken from being counted.
        tap->Disable();
        Count();
        HandOver(kit::HintButton::Always);
        // Drops the hint for this tap alone.
        LevelHint->Kill(tap);
    }
    void Count() {
        // Counts first, then compares: taps one and two give 1 and 2 and return, the third gives 3
        // and goes on to the finish.
        if (++counterCurrent != counterCurrentMax) return;
        SwD(1, kit::Sec(0.5f));
        Done(kit::D(1));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_49, {.mechanicCount = 3, .animationIndices = {0, 1}});

} // namespace game
