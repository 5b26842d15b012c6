/*
 * Runs one tap through three presses: `Wire` leaves it off, `Open` plays the opening and switches
 * it on, and `Press` picks a scene or the finish by the press count. `Scene` is a routine that
 * keeps the tap off through its lead-in and first animation.
 */
#include "game/levels/scripts/common/ThreeScenesTapLevel.h"

#include "engine/routine/Waits.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelHint.h"

namespace game {

namespace ThreeScenesTapLevelSteps {
/// The tap works this long after the opening.
constexpr float kTapReadySeconds = 0.5f;
} // namespace ThreeScenesTapLevelSteps

void ThreeScenesTapFields::Wire(const engine::Ref<game::GameManager>& gameManager,
                                const ThreeScenesRow& row) {
    Mechanics.push_back(Tap);
    // The row is captured by reference here and in `Open`, so it must outlive the level; a static
    // `kRow` does.
    CustomTapLevel::Wire(Tap, gameManager, WeakAction(*this, [&row](ThreeScenesTapFields& level) {
                             level.Press(row);
                         }));
    if (Tap) Tap->Disable();
}

void ThreeScenesTapFields::Open(const ThreeScenesRow& row) {
    SkeletonTools::Play(Skeleton_0);
    Later(kit::D(0), [this, &row] {
        // The tap may come on before the opening ends, so an early press can already have a scene
        // running, which this loop would replace.
        if (!row.idleOnlyUnpressed || CounterCurrentLevel == 0) Sw(kIdleAnimation, kit::Loop::Yes);
    });
    Later(kit::Sec(ThreeScenesTapLevelSteps::kTapReadySeconds), [this] {
        if (Tap) Tap->Enable();
    });
}

void ThreeScenesTapFields::Press(const ThreeScenesRow& row) {
    if (!Debounced()) return;
    Cue(0);
    const int n = CountPress();
    if (n == 1) LevelHint->KillAll();
    if (n == 1 || n == 2) {
        StartRoutine(Scene(n, row.scenes[n - 1], row.leadIn));
    } else if (n == 3) {
        Tap->Disable();
        OnLastPress();
        PlayManual(row.lastCue);
        Sw(kFinalAnimation);
        Done(kit::Sec(row.delay));
    }
}

void ThreeScenesTapFields::PlayManual(const ManualCue& cue) {
    if (cue.position >= 0) PlayLevelAudioManually(cue.position, cue.frame);
}

engine::Routine ThreeScenesTapFields::Scene(int press, const TapScene& scene, float leadIn) {
    Tap->Disable();
    OnSceneStart();
    if (leadIn > 0.f) co_await engine::WaitSeconds(leadIn);
    Sw(scene.animation);
    PlayManual(scene.cue);
    co_await engine::WaitSeconds(Seconds(kit::D(scene.animation)));
    Sw(scene.animation + 1);
    Tap->Enable();
    OnSceneReady();
    co_await engine::WaitSeconds(Seconds(kit::D(scene.animation + 1)));
    // The tap has been on since the second animation began. If press 2 came meanwhile, the counter
    // is 2 while this routine holds 1, and the loop is skipped so as not to cut into the newer
    // scene.
    if (CounterCurrentLevel == press) Sw(scene.animation + 2, kit::Loop::Yes);
}

} // namespace game
