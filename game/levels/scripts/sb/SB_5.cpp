// Sandbox tap level SB_5: one tap pressed three times; the first two presses kick the ball
// (animation 0) and play the scenes 2-3-4 and 5-6-7, the third kicks it away (animation 1),
// shows animation 8 and completes after 1 s.
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/TransformTools.h"
#include "game/levels/scripts/common/ThreeScenesTapLevel.h"

namespace game {

class SB_5 final : public ThreeScenesTapLevel<SB_5> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        ThreeScenesTapLevel::DescribeFields(fields);
        fields.Add("Ball", &SB_5::Ball);
    }

    static constexpr ThreeScenesRow kRow{
        .leadIn = 1.f, .scenes = {{{.animation = 2}, {.animation = 5}}}, .delay = 1.f};

    engine::Ref<engine::Skeleton> Ball;

protected:
    void OnSceneStart() override { Kick(0); }
    void OnSceneReady() override { SkeletonTools::SetTime(Ball, 0.f, false); }
    void OnLastPress() override { Kick(1); }

private:
    void Kick(int animation) {
        if (Tap->MechanicExtras)
            TransformTools::AddWavyScaleTween(Tap->MechanicExtras->GetTransform());
        SkeletonTools::Switch(Ball, animation, false, true);
    }
};

QUIMBLY_REGISTER_LEVEL(SB_5, (SB_5::Needs()));

} // namespace game
