// Moving-object level Level_590: each click turns its tile a quarter turn in 0.5 s; once every
// tile stands upright (30 degrees or less) the tiles go, the masked scene plays inside the masks
// and the level completes a second later. A click on a tile that still has a tween is ignored.
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

class Level_590 final : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("taps", &Level_590::taps).Add("Skeleton", &Level_590::Skeleton);
    }

    /// The most a tile may lean, in degrees, and still count as upright.
    static constexpr float kUprightDegrees = 30.f;
    static constexpr float kTurnDegrees = 90.f;
    static constexpr float kTurnSeconds = 0.5f;

    Taps taps;
    engine::Ref<engine::Skeleton> Skeleton;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        if (Skeleton) {
            Skeleton->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
            Skeleton->SetTimeScale(0.f);
        }
        WireEach(taps, gameManager, &Level_590::Rotate);
        Register(taps);
    }

private:
    /// Whether a tile turned `degrees` about z stands upright; a full turn reads as 0.
    static bool IsUpright(float degrees);
    void Rotate(std::size_t i) {
        const auto tile = taps[i]->GetTransform();
        if (engine::TweenRunner::Current().IsTweening(tile)) return;
        auto angles = tile->LocalEulerAngles();
        angles.z += kTurnDegrees;
        engine::Tween::RotateLocal(tile, angles, kTurnSeconds)
            .OnComplete(Bind(&Level_590::CheckForComplete));
    }
    void CheckForComplete() {
        for (const auto& tap : taps) {
            if (!IsUpright(tap->GetTransform()->LocalEulerAngles().z)) return;
        }
        for (const auto& tap : taps) Hide(tap);
        if (Skeleton) {
            Skeleton->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
            Skeleton->SetTimeScale(1.f);
        }
        CompleteByTime(1.f);
    }
};

bool Level_590::IsUpright(float degrees) {
    // Angles read back from a rotation (0..360) carry rounding: 30 may read a hair above it
    // and a full turn a hair below 360.
    constexpr float kReadSlack = 1e-3f;
    return degrees <= kUprightDegrees + kReadSlack || degrees >= 360.f - kReadSlack;
}

QUIMBLY_REGISTER_LEVEL(Level_590, {.mechanicCount = 8, .animationIndices = {0}});

} // namespace game
