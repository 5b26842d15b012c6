// Multi-tap level Level_499: four flies, each tapped plays its animation 2 and is gone when it
// ends; the fourth tap plays animation 3 and completes with its length. A fly's timer hides the
// animation tapped last, so two quick taps leave the first one's animation shown.
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_499 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("tap1", &Level_499::tap1)
            .Add("tap2", &Level_499::tap2)
            .Add("tap3", &Level_499::tap3)
            .Add("tap4", &Level_499::tap4)
            .Add("flyAnimations", &Level_499::flyAnimations)
            .Add("flies", &Level_499::flies);
    }

    /// Taps that solve it.
    static constexpr int kFlies = 4;

    engine::Ref<game::Tap> tap1;
    engine::Ref<game::Tap> tap2;
    engine::Ref<game::Tap> tap3;
    engine::Ref<game::Tap> tap4;
    std::vector<engine::Ref<engine::Skeleton>> flyAnimations;
    std::vector<engine::Ref<engine::SceneObject>> flies;
    engine::Ref<engine::Skeleton> currentAnim;
    int tapCounter = 0;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        const Taps taps{tap1, tap2, tap3, tap4};
        WireEach(taps, gameManager, &Level_499::OnFly);
        Register(taps);
    }

private:
    void OnFly(std::size_t index) { CheckForComplete(static_cast<int>(index) + 1); }
    void CheckForComplete(int n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (i >= flyAnimations.size() || i >= flies.size()) return;
        SkeletonTools::Switch(flyAnimations[i], 2, false);
        currentAnim = flyAnimations[i];
        Later(kit::Sec(SkeletonTools::Duration(currentAnim, 2)), [this, i] {
            Hide(currentAnim);
            Hide(flies[i]);
        });
        if (++tapCounter != kFlies) return;
        Sw(3);
        Done(kit::D(3));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_499, {.mechanicCount = 4, .animationIndices = {0, 3}});

} // namespace game
