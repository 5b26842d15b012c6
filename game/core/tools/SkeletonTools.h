#pragma once

#include "engine/object/Ref.h"

#include <functional>
#include <string_view>

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

/// How the game drives its skeletal animations: always on track 0, animations addressed by
/// their index in the skeleton data's authored order.
///
/// Operations on a missing or destroyed skeleton, or with an index outside the data's list,
/// write an error line and do nothing (durations answer 0). The delayed operations check
/// again when they fire and then skip a skeleton that is gone (its level was released) without
/// a line. Main thread only.
class SkeletonTools {
public:
    using Action = std::function<void()>;

    SkeletonTools() = delete;

    /// Activates the skeleton's object, sets track 0's current entry to `time` seconds and the
    /// time scale to 1 when `isPlaying`, else 0. With an empty track 0 only the time is left
    /// unset (with an error line).
    static void SetTime(const engine::Ref<engine::Skeleton>& skeleton, float time = 0.f,
                        bool isPlaying = true);
    /// Restarts the current animation from its start at normal speed; `isLooping` is unused.
    static void Play(const engine::Ref<engine::Skeleton>& skeleton, bool isLooping = false);
    /// Time scale 0: the skeleton holds its pose.
    static void Pause(const engine::Ref<engine::Skeleton>& skeleton);
    /// `SetTime(skeleton, 0, true)` (so a hidden or paused skeleton shows and runs), then the
    /// animation at `index` becomes track 0's entry; without mixing it cuts at once.
    static void Switch(const engine::Ref<engine::Skeleton>& skeleton, int index = 1,
                       bool isLooping = false, bool isMixDurationActive = true);
    /// `Switch`, then two delayed calls on unscaled time, not tied to the skeleton:
    /// `onXAmountDurationComplete` one second before the animation's duration has passed (at
    /// once for animations shorter than a second) and `onComplete` when it has. Empty actions
    /// are skipped.
    static void SwitchWithComplete(const engine::Ref<engine::Skeleton>& skeleton, int index = 1,
                                   bool isLooping = false, bool isMixDurationActive = true,
                                   Action onComplete = nullptr,
                                   Action onXAmountDurationComplete = nullptr);
    /// After `duration` seconds of game time (a fire-and-forget delay): `Switch(skeleton,
    /// index, isLooping, true)`.
    static void SwitchDelayed(const engine::Ref<engine::Skeleton>& skeleton, int index,
                              float duration, bool isLooping = false);
    /// Writes "CheckCompletionAndSwitch <from> to <to>"; after the duration of animation
    /// `indexFrom`, counted from this call, switches to `indexTo` and then runs `OnComplete`,
    /// but only when `indexFrom` is still the current animation.
    static void CheckCompletionAndSwitch(const engine::Ref<engine::Skeleton>& skeleton,
                                         int indexFrom, int indexTo, bool isLooping = false,
                                         Action OnComplete = nullptr,
                                         bool isMixDurationActive = true);
    /// `CheckCompletionAndSwitch` from the current index (read now) to the next, with mixing.
    static void CheckCompletionAndSwitchNext(const engine::Ref<engine::Skeleton>& skeleton,
                                             bool isLooping = false, Action OnComplete = nullptr);
    /// Seconds of the animation at `index`.
    static float Duration(const engine::Ref<engine::Skeleton>& skeleton, int index = 0);
    /// Index of track 0's animation in the data's list; 0 when the track is empty or the name
    /// is not in the list.
    static int GetCurrentAnimationIndex(const engine::Ref<engine::Skeleton>& skeleton);
    static float GetCurrentAnimationDuration(const engine::Ref<engine::Skeleton>& skeleton);
    static float GetLastAnimationDuration(const engine::Ref<engine::Skeleton>& skeleton);
    /// Shows the attachment in the slot; empty hides the slot.
    static void SetAttachment(const engine::Ref<engine::Skeleton>& skeleton, std::string_view slot,
                              std::string_view attachment = "");

private:
    /// `Switch`; false when it could not set the animation.
    static bool TrySwitch(const engine::Ref<engine::Skeleton>& skeleton, int index, bool isLooping,
                          bool isMixDurationActive);
};

} // namespace game
