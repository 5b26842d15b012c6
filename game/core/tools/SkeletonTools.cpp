#include "game/core/tools/SkeletonTools.h"

#include "engine/log/EngineLog.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "game/core/tools/GenericTools.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

bool Present(const engine::Ref<engine::Skeleton>& skeleton, std::string_view operation) {
    return detail::Present(static_cast<bool>(skeleton), "SkeletonTools." + std::string(operation));
}

/// The animation at `index` of the skeleton's data, or null with an error line.
const engine::SkeletonAnimation* AnimationAt(const engine::Skeleton& skeleton, int index,
                                             std::string_view operation) {
    const auto& animations = skeleton.Data().animations;
    if (index >= 0 && index < static_cast<int>(animations.size())) {
        return &animations[static_cast<std::size_t>(index)];
    }
    engine::EngineLog::Error("SkeletonTools." + std::string(operation) + ": animation index " +
                             std::to_string(index) + " is outside the " +
                             std::to_string(animations.size()) + " animations of '" +
                             skeleton.DisplayName() + "'");
    return nullptr;
}

/// A call after `seconds` of unscaled time; nothing for an empty action.
void CallAfterUnscaled(float seconds, SkeletonTools::Action action) {
    if (!action) return;
    engine::Tween::DelayedCall(std::max(seconds, 0.f), std::move(action)).SetIgnoreTimeScale();
}

} // namespace

void SkeletonTools::SetTime(const engine::Ref<engine::Skeleton>& skeleton, float time,
                            bool isPlaying) {
    if (!Present(skeleton, "SetTime")) return;
    GenericTools::SetActive(skeleton, true);
    skeleton->SetTime(time, 0);
    skeleton->SetTimeScale(isPlaying ? 1.f : 0.f);
}

void SkeletonTools::Play(const engine::Ref<engine::Skeleton>& skeleton, bool /*isLooping*/) {
    SetTime(skeleton, 0.f, true);
}

void SkeletonTools::Pause(const engine::Ref<engine::Skeleton>& skeleton) {
    if (Present(skeleton, "Pause")) skeleton->Pause();
}

void SkeletonTools::Switch(const engine::Ref<engine::Skeleton>& skeleton, int index, bool isLooping,
                           bool isMixDurationActive) {
    TrySwitch(skeleton, index, isLooping, isMixDurationActive);
}

bool SkeletonTools::TrySwitch(const engine::Ref<engine::Skeleton>& skeleton, int index,
                              bool isLooping, bool isMixDurationActive) {
    if (!Present(skeleton, "Switch")) return false;
    // Reset first, so the cross-fade starts from the previous animation's first pose.
    SetTime(skeleton, 0.f, true);
    const auto* animation = AnimationAt(*skeleton, index, "Switch");
    if (!animation) return false;
    auto entry = skeleton->SetAnimation(0, animation->name, isLooping);
    if (!entry) return false;
    if (!isMixDurationActive) entry->SetMixDuration(0.f);
    return true;
}

void SkeletonTools::SwitchWithComplete(const engine::Ref<engine::Skeleton>& skeleton, int index,
                                       bool isLooping, bool isMixDurationActive, Action onComplete,
                                       Action onXAmountDurationComplete) {
    Switch(skeleton, index, isLooping, isMixDurationActive);
    if (!skeleton) return;
    const float duration = Duration(skeleton, index);
    CallAfterUnscaled(duration - 1.f, std::move(onXAmountDurationComplete));
    CallAfterUnscaled(duration, std::move(onComplete));
}

void SkeletonTools::SwitchDelayed(const engine::Ref<engine::Skeleton>& skeleton, int index,
                                  float duration, bool isLooping) {
    if (!Present(skeleton, "SwitchDelayed")) return;
    GenericTools::Delay(
        [skeleton, index, isLooping] {
            if (skeleton) Switch(skeleton, index, isLooping, true);
        },
        duration);
}

void SkeletonTools::CheckCompletionAndSwitch(const engine::Ref<engine::Skeleton>& skeleton,
                                             int indexFrom, int indexTo, bool isLooping,
                                             Action OnComplete, bool isMixDurationActive) {
    engine::EngineLog::Log("CheckCompletionAndSwitch " + std::to_string(indexFrom) + " to " +
                           std::to_string(indexTo));
    if (!Present(skeleton, "CheckCompletionAndSwitch")) return;
    GenericTools::Delay(
        [skeleton, indexFrom, indexTo, isLooping, isMixDurationActive,
         action = std::move(OnComplete)] {
            if (!skeleton || GetCurrentAnimationIndex(skeleton) != indexFrom) return;
            if (TrySwitch(skeleton, indexTo, isLooping, isMixDurationActive) && action) action();
        },
        Duration(skeleton, indexFrom));
}

void SkeletonTools::CheckCompletionAndSwitchNext(const engine::Ref<engine::Skeleton>& skeleton,
                                                 bool isLooping, Action OnComplete) {
    if (!Present(skeleton, "CheckCompletionAndSwitchNext")) return;
    const int current = GetCurrentAnimationIndex(skeleton);
    CheckCompletionAndSwitch(skeleton, current, current + 1, isLooping, std::move(OnComplete),
                             true);
}

float SkeletonTools::Duration(const engine::Ref<engine::Skeleton>& skeleton, int index) {
    if (!Present(skeleton, "Duration")) return 0.f;
    const auto* animation = AnimationAt(*skeleton, index, "Duration");
    if (!animation) return 0.f;
    // By name, as the runtime finds animations: the first of a repeated name wins.
    return skeleton->Data().FindAnimation(animation->name)->duration;
}

int SkeletonTools::GetCurrentAnimationIndex(const engine::Ref<engine::Skeleton>& skeleton) {
    if (!Present(skeleton, "GetCurrentAnimationIndex")) return 0;
    const auto entry = skeleton->CurrentEntry(0);
    if (!entry) return 0;
    return std::max(skeleton->Data().AnimationIndex(entry->AnimationName()), 0);
}

float SkeletonTools::GetCurrentAnimationDuration(const engine::Ref<engine::Skeleton>& skeleton) {
    return Duration(skeleton, GetCurrentAnimationIndex(skeleton));
}

float SkeletonTools::GetLastAnimationDuration(const engine::Ref<engine::Skeleton>& skeleton) {
    if (!Present(skeleton, "GetLastAnimationDuration")) return 0.f;
    return Duration(skeleton, static_cast<int>(skeleton->Data().animations.size()) - 1);
}

void SkeletonTools::SetAttachment(const engine::Ref<engine::Skeleton>& skeleton,
                                  std::string_view slot, std::string_view attachment) {
    if (Present(skeleton, "SetAttachment")) skeleton->SetAttachment(slot, attachment);
}

} // namespace game
