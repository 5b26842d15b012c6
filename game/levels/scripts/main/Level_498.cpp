// Multi-tap level Level_498: six masks, any three of which must be lifted; the target shows
// 750 units under the third one's holder and the level completes with its animation 1.
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_498 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("taps", &Level_498::taps)
            .Add("masks", &Level_498::masks)
            .Add("targetSkeleton", &Level_498::targetSkeleton);
    }

    /// Masks lifted to solve it.
    static constexpr int kLifted = 3;
    /// How far the target stands below the last mask's holder.
    static constexpr float kTargetDrop = 750.f;

    std::vector<engine::Ref<game::Tap>> taps;
    std::vector<engine::Ref<engine::SpriteRenderer>> masks;
    engine::Ref<engine::Skeleton> targetSkeleton;
    int tapCounter = 0;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        WireEach(taps, gameManager, &Level_498::CheckForComplete);
        Register(taps);
    }

private:
    void CheckForComplete(std::size_t i) {
        if (i >= masks.size() || !masks[i]) return;
        Hide(masks[i]);
        if (!Collect(tapCounter, kLifted, taps[i]) || !targetSkeleton) return;
        const auto holder = masks[i]->GetTransform()->Parent();
        auto at = holder ? holder->Position() : masks[i]->GetTransform()->Position();
        at.y -= kTargetDrop;
        targetSkeleton->GetTransform()->SetPosition(at);
        Show(targetSkeleton);
        SkeletonTools::Switch(targetSkeleton, 1, false);
        CompleteByTime(SkeletonTools::Duration(targetSkeleton, 1));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_498, {.mechanicCount = 6, .animationIndices = {0}});

} // namespace game
