// Sandbox stroke level SB_12: one stroke through exactly seven targets fades the cover over
// 0.5 s, shows the picture, which starts playing 0.5 s later, and completes after 2 s.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/StrokeFinishLevel.h"

namespace game {

class SB_12 final : public StrokeFinishLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        StrokeFinishLevel::DescribeFields(fields);
        fields.Add("Cover", &SB_12::Cover);
    }

    static constexpr float kCoverFadeSeconds = 0.5f;

    engine::Ref<engine::SpriteRenderer> Cover;

protected:
    void Complete() override {
        FadeOut(Cover, kCoverFadeSeconds);
        Show(Skeleton_0);
        After(kit::Sec(kCoverFadeSeconds), &SB_12::PlayPicture);
        HideTargets();
        CompleteByTime(2.f);
    }

private:
    void PlayPicture() { SkeletonTools::Play(Skeleton_0); }
};

QUIMBLY_REGISTER_LEVEL(SB_12, {.mechanicCount = 1, .animationIndices = {0}});

} // namespace game
