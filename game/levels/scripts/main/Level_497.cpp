// Multi-tap level Level_497: six balloons popped, each where its button is; the first five play
// the one shared pop effect below the balloon, the sixth the final effect, and the level
// completes with that effect's length.
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_497 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("taps", &Level_497::taps)
            .Add("balloons", &Level_497::balloons)
            .Add("popSkeleton", &Level_497::popSkeleton)
            .Add("finalSkeleton", &Level_497::finalSkeleton);
    }

    /// Balloons popped to solve it.
    static constexpr int kBalloons = 6;
    /// Where an effect stands from its balloon.
    static constexpr engine::Vector3 kEffectOffset{300.f, -900.f, 0.f};

    std::vector<engine::Ref<game::Tap>> taps;
    std::vector<engine::Ref<engine::SceneObject>> balloons;
    engine::Ref<engine::Skeleton> popSkeleton;
    engine::Ref<engine::Skeleton> finalSkeleton;
    int tapCounter = 0;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(taps, gameManager, &Level_497::CheckForComplete);
        Register(taps);
    }

private:
    void CheckForComplete(std::size_t i) {
        if (i >= balloons.size() || !balloons[i]) return;
        const auto balloon = balloons[i];
        Hide(balloon);
        if (Collect(tapCounter, kBalloons, taps[i])) {
            PlayAt(finalSkeleton, *balloon);
            CompleteByTime(SkeletonTools::Duration(finalSkeleton, 0));
            return;
        }
        PlayAt(popSkeleton, *balloon);
        Later(kit::Sec(SkeletonTools::Duration(popSkeleton, 0)), [this] { Hide(popSkeleton); });
    }
    /// `effect` shown below `balloon`, playing its animation 0 from the start.
    void PlayAt(const engine::Ref<engine::Skeleton>& effect, const engine::SceneObject& balloon) {
        if (!effect) return;
        effect->GetTransform()->SetPosition(balloon.GetTransform()->Position() + kEffectOffset);
        Show(effect);
        SkeletonTools::Switch(effect, 0, false);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_497, {.mechanicCount = 6, .animationIndices = {0}});

} // namespace game
