#pragma once

#include "engine/routine/Routine.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

#include <array>

namespace game {

/// A cue played by clip position after a frame delay of its own (`PlayLevelAudioManually`);
/// position -1: none.
struct ManualCue {
    int position = -1;
    int frame = 0;
};

/// The scene one of the first two presses plays: `Skeleton_0` through `animation`, then
/// `animation` + 1 (the tap works again), then, while no later press came, `animation` + 2
/// looped.
struct TapScene {
    int animation = 0;
    ManualCue cue{};
};

/// A row of the one-tap-three-presses levels.
struct ThreeScenesRow {
    /// Seconds between a scene's press and its first animation.
    float leadIn = 0.f;
    /// The idle loop after the opening starts only while the tap has not been pressed yet.
    bool idleOnlyUnpressed = false;
    std::array<TapScene, 2> scenes{};
    /// The cue of the third, completing press.
    ManualCue lastCue{};
    /// Seconds from the third press to the next-level panel.
    float delay = 1.f;
};

/// The asset fields and steps of the one-tap-three-presses levels.
class ThreeScenesTapFields : public CustomTapLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap", &ThreeScenesTapFields::Tap);
    }

    /// The animation of the completing press.
    static constexpr int kFinalAnimation = 8;
    /// The idle loop after the opening animation 0.
    static constexpr int kIdleAnimation = 1;

    engine::Ref<game::Tap> Tap;

protected:
    /// At a scene's press, after the tap is switched off.
    virtual void OnSceneStart() {}
    /// When a scene switches the tap on again.
    virtual void OnSceneReady() {}
    /// At the completing press, after the tap is switched off.
    virtual void OnLastPress() {}

    void Wire(const engine::Ref<game::GameManager>& gameManager, const ThreeScenesRow& row);
    void Open(const ThreeScenesRow& row);
    void Press(const ThreeScenesRow& row);

private:
    void PlayManual(const ManualCue& cue);
    engine::Routine Scene(int press, const TapScene& scene, float leadIn);
};

/// The family of one tap pressed three times: at most one press per 2 s game-wide, each with
/// cue 0; the first two presses play their scenes, the third completes. `Self` declares
/// `static constexpr ThreeScenesRow kRow`.
template <class Self> class ThreeScenesTapLevel : public ThreeScenesTapFields {
public:
    static LevelScriptNeeds Needs() {
        constexpr const ThreeScenesRow& row = Self::kRow;
        LevelScriptNeeds needs{.mechanicCount = 1,
                               .animationIndices = {0, kIdleAnimation, kFinalAnimation},
                               .cueIndices = {0}};
        for (const auto& scene : row.scenes) {
            for (int k = 0; k < 3; ++k) needs.animationIndices.push_back(scene.animation + k);
            if (scene.cue.position >= 0) needs.cueIndices.push_back(scene.cue.position);
        }
        if (row.lastCue.position >= 0) needs.cueIndices.push_back(row.lastCue.position);
        return needs;
    }

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(gameManager, Self::kRow);
    }
    void Setup() override { Open(Self::kRow); }
};

} // namespace game
