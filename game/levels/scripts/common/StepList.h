#pragma once

#include "game/levels/scripts/common/DelayExpr.h"
#include "game/levels/scripts/common/KitSteps.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace game::kit {

/// What one step of a row's callback or opening does. The item is the level's right item (or
/// its only one); the decoys are the level's wrong items.
enum class Op : std::uint8_t {
    /// Stop here unless the item touches a target now.
    Guard,
    /// The item's object switched off.
    Hide,
    /// The item's `Disable`.
    Off,
    /// The item's hint killed.
    Kill,
    /// The first decoy's object switched off.
    HideDecoy,
    /// The first decoy's `Disable`.
    OffDecoy,
    KillAll,
    /// `Skeleton_0` to animation `a`, with mixing; looping when `b` is set.
    Switch,
    /// `SkeletonTools::SwitchDelayed` to animation `a` after `delay`.
    SwitchDelayed,
    /// A delayed action that switches to animation `a` after `delay`.
    SwitchAfter,
    /// `SkeletonTools::CheckCompletionAndSwitchNext`, not looped.
    Next,
    /// Every cue.
    AllCues,
    /// Cue `a` once; with `delay` above 0: looped, that many seconds apart.
    Cue,
    /// Cue `a` repeating from frame `b`.
    LoopCue,
    /// Cue `a` `count` times from frame `b`.
    CountCue,
    /// The level clip `text` after `b` frames.
    NamedClip,
    /// The audio manager's flag loop stopped.
    StopLoop,
    /// Every level cue stopped by the audio manager.
    StopAll,
    /// The level's own `StopAllLevelAudio`.
    StopAudio,
    /// The audio manager's interval-looped idle cues stopped.
    StopIdle,
    /// `MechanicBase::FadeInternalSprite`: the item's sprite to alpha 0 over 0.5 s.
    Fade,
    /// `SpriteTools::DoFadeOut` of the item's sprite over `delay`.
    FadeOut,
    /// `CompleteByTime` with `delay`.
    Done,
    /// The row's scene object `a` switched off.
    HideObject,
    /// The row's scene object `a` switched on.
    ShowObject,
    /// A delayed action after `delay` that switches the item's object off (0: on the next
    /// update).
    HideAfter,
    /// `SkeletonTools::SetTime` of `Skeleton_0`, playing: from `delay` seconds, or from the
    /// level's `time` field when `b` is set.
    SetTime,
    /// The item's object moved onto the target it touches.
    Park,
    /// The item's visual back to the local origin of its object.
    VisualReset,
    /// The collider of the item's visual switched off.
    ItemColliderOff,
    /// The target the item touches switched off.
    HideTarget,
    /// The level's own step (`OwnStep`).
    Own,
    /// Stop here unless the item touches the target its row names for it.
    GuardTarget,
    /// `IncreaseCounter`.
    Inc,
    /// `CheckCounterForComplete`.
    Check,
    /// Run the next `count` steps only when the step counter equals `a`.
    IfCount,
    /// `LevelHint::ShowHintBtn`: the hint button while a live hint remains.
    HintBtn,
    /// `HintPanel::ActivateHintButton`: the hint button unconditionally.
    HintOn,
    /// The row's scene object with the index of the step's item switched on.
    ShowItemObject,
    /// Item `a`'s collider switched on (`b` set) or off.
    Collider,
    /// Item `a`'s `Revive` with `b`.
    Revive,
    /// `PassiveTriggers` entry `a` switched on (`b` set) or off.
    Trigger,
    /// The level's shared routine of its row (`PlayAnimation`, `SetAnimation`, ...).
    Routine,
    /// The next `count` steps run after `delay` instead of now.
    Later,
    /// After `delay`: to animation `a` (looping when `b` is set) only if animation `count` is
    /// still current.
    SwitchIfStill,
    /// The step's item's cover faded in over `delay`.
    CoverIn,
    /// Every cover faded out over `delay`, in list order.
    CoversOut,
    /// Every cover switched off.
    CoversOff,
    /// The game's one restartable timer started: after `delay`, to animation `a` (looping when
    /// `b` is set).
    RestartSwitch,
    /// The game's one restartable timer killed.
    KillRestart,
    /// `CompleteByTime` with the length of the animation `Skeleton_0` last switched to.
    DoneAfterLast,
    /// Item `a`'s object switched off.
    HideItem,
    /// Item `a`'s `Disable`.
    DisableItem,
    /// Run the next `count` steps only when the run is for item `a`.
    IfItem,
    /// `PlayLevelAudioManually`: cue `a`'s clip after `b` frames, whatever the cue's own frame.
    ManualCue,
    /// The skeleton of the row's scene object `a` to animation `b`, not looped, with mixing.
    SwitchObject,
    /// The entry of the row's list with the index of the step's item switched on.
    ShowEntry,
    /// Every entry of the row's list switched off.
    HideEntries,
    /// After `delay`, plus the length of animation `b` of scene object `a`'s skeleton when `a`
    /// is 0 or more, the entry of the row's list with the index of the step's item switched on.
    ShowEntryAfter,
    /// Run the next `count` steps only when the item touches the target named `text`.
    IfTarget,
    /// Item `a`'s object switched on.
    ShowItem,
    /// Item `a`'s hint killed.
    KillItem,
    /// The level's own part `a` of its steps (`OwnPart`), for the step's item.
    OwnPart,
    /// Run the next `count` steps only when animation `a` of `Skeleton_0` is current.
    IfCurrent,
    /// `Skeleton_0` plays at `delay` seconds' worth of speed (2: double speed).
    TimeScale,
    /// Every other item's collider off, on again after `delay`.
    Lock,
    /// Then next, looped when `b` is set; the next `count` steps run when that switch happens.
    NextThen,
};

/// One step of a row.
struct Step {
    Op op = Op::Own;
    int a = 0;
    int b = 0;
    int count = 0;
    DelayExpr delay{};
    std::string_view text{};
};

/// The steps of a row's cell, in order.
class Steps {
public:
    static constexpr int kMax = 16;

    constexpr Steps() = default;
    constexpr Steps(std::initializer_list<Step> steps) {
        assert(steps.size() <= kMax && "a cell holds at most kMax steps");
        for (const Step& step : steps) steps_[count_++] = step;
    }

    /// `count` steps from `first`.
    constexpr Steps(const Step* first, int count) {
        assert(count <= kMax && "a cell holds at most kMax steps");
        for (int i = 0; i < count; ++i) steps_[count_++] = first[i];
    }

    constexpr const Step* begin() const { return steps_.data(); }
    constexpr const Step* end() const { return steps_.data() + count_; }
    constexpr bool empty() const { return count_ == 0; }

private:
    std::array<Step, kMax> steps_{};
    std::uint8_t count_ = 0;
};

inline constexpr Step Guard{Op::Guard};
inline constexpr Step Hide{Op::Hide};
inline constexpr Step Off{Op::Off};
inline constexpr Step Kill{Op::Kill};
inline constexpr Step HideDecoy{Op::HideDecoy};
inline constexpr Step OffDecoy{Op::OffDecoy};
inline constexpr Step KillAll{Op::KillAll};
inline constexpr Step Next{Op::Next};
inline constexpr Step AllCues{Op::AllCues};
inline constexpr Step StopLoop{Op::StopLoop};
inline constexpr Step StopAll{Op::StopAll};
inline constexpr Step StopAudio{Op::StopAudio};
inline constexpr Step StopIdle{Op::StopIdle};
inline constexpr Step Fade{Op::Fade};
inline constexpr Step HideTarget{Op::HideTarget};
inline constexpr Step Park{Op::Park};
inline constexpr Step VisualReset{Op::VisualReset};
inline constexpr Step ItemColliderOff{Op::ItemColliderOff};
/// Set time `time`: the level's `time` field.
inline constexpr Step SetTimeField{.op = Op::SetTime, .b = 1};
inline constexpr Step Own{Op::Own};

/// Sw k of the rows.
constexpr Step Sw(int index) {
    return {Op::Switch, index};
}
/// Sw k loop.
constexpr Step SwLoop(int index) {
    return {Op::Switch, index, 1};
}
/// SwD k after t.
constexpr Step SwD(int index, DelayExpr after) {
    return {.op = Op::SwitchDelayed, .a = index, .delay = after};
}
/// after t: Sw k.
constexpr Step SwAfter(int index, DelayExpr after) {
    return {.op = Op::SwitchAfter, .a = index, .delay = after};
}
/// A i.
constexpr Step A(int position) {
    return {Op::Cue, position};
}
/// A i loop t.
constexpr Step ALoop(int position, float seconds) {
    return {.op = Op::Cue, .a = position, .delay = Sec(seconds)};
}
/// Loop i from f.
constexpr Step LoopFrom(int position, int frame) {
    return {Op::LoopCue, position, frame};
}
/// Count i xn from f.
constexpr Step CountFrom(int position, int times, int frame) {
    return {Op::CountCue, position, frame, times};
}
/// Named c from f.
constexpr Step Named(std::string_view clip, int frame) {
    return {.op = Op::NamedClip, .b = frame, .text = clip};
}
/// FadeOut of the item's sprite over `seconds`.
constexpr Step FadeOut(float seconds) {
    return {.op = Op::FadeOut, .delay = Sec(seconds)};
}
/// Done d.
constexpr Step Done(DelayExpr delay) {
    return {.op = Op::Done, .delay = delay};
}
/// Hide x, x being the row's scene object `index`.
constexpr Step HideObject(int index) {
    return {Op::HideObject, index};
}
/// (after t: the next `steps` steps).
constexpr Step Later(DelayExpr after, int steps) {
    return {.op = Op::Later, .count = steps, .delay = after};
}
/// after t: cur=from: Sw to, looping when `loop` says.
constexpr Step SwIfStill(int from, int to, Loop loop, DelayExpr after) {
    return {.op = Op::SwitchIfStill,
            .a = to,
            .b = loop == Loop::Yes ? 1 : 0,
            .count = from,
            .delay = after};
}
/// Then next, the next animation looped.
inline constexpr Step NextLoop{Op::Next, 0, 1};
/// The row's routine.
inline constexpr Step Routine{Op::Routine};
/// FadeIn of the step's item's cover over `seconds`.
constexpr Step FadeInCover(float seconds) {
    return {.op = Op::CoverIn, .delay = Sec(seconds)};
}
/// FadeOut of every cover over `seconds`.
constexpr Step FadeOutCovers(float seconds) {
    return {.op = Op::CoversOut, .delay = Sec(seconds)};
}
inline constexpr Step HideCovers{Op::CoversOff};
/// (after t: Sw k, looping as `loop` says), on the restartable timer.
constexpr Step RestartSw(int index, Loop loop, DelayExpr after) {
    return {.op = Op::RestartSwitch, .a = index, .b = loop == Loop::Yes ? 1 : 0, .delay = after};
}
inline constexpr Step KillRestart{Op::KillRestart};
inline constexpr Step DoneAfterLast{Op::DoneAfterLast};
/// Hide m, m being item `index`.
constexpr Step HideItem(int index) {
    return {Op::HideItem, index};
}
/// m disabled, m being item `index`.
constexpr Step DisableItem(int index) {
    return {Op::DisableItem, index};
}

/// Cue `position`'s clip after `frame` frames (`PlayLevelAudioManually`).
constexpr Step Manual(int position, int frame) {
    return {Op::ManualCue, position, frame};
}
/// X to k, X being the skeleton of the row's scene object `object`.
constexpr Step SwObject(int object, int index) {
    return {Op::SwitchObject, object, index};
}
inline constexpr Step ShowEntry{Op::ShowEntry};
inline constexpr Step HideEntries{Op::HideEntries};
/// The step's item's list entry shown once animation `index` of scene object `object`'s
/// skeleton has played (`SetActiveTargetSprite` after that length).
constexpr Step ShowEntryAfterObject(int object, int index) {
    return {Op::ShowEntryAfter, object, index};
}
/// The step's item's list entry shown through a delay of `seconds`.
constexpr Step ShowEntryAfter(float seconds) {
    return {.op = Op::ShowEntryAfter, .a = -1, .delay = Sec(seconds)};
}
/// The next `steps` steps run only when the item touches the target named `target`.
constexpr Step IfTarget(std::string_view target, int steps) {
    return {.op = Op::IfTarget, .count = steps, .text = target};
}
/// cur=k: the next `steps` steps run only while animation `index` is current.
constexpr Step IfCurrent(int index, int steps) {
    return {.op = Op::IfCurrent, .a = index, .count = steps};
}
/// `Skeleton_0` at `scale` times its normal speed.
constexpr Step Speed(float scale) {
    return {.op = Op::TimeScale, .delay = Sec(scale)};
}
/// The other items' colliders off for `seconds`.
constexpr Step Lock(float seconds) {
    return {.op = Op::Lock, .delay = Sec(seconds)};
}
/// Then next (looping as `loop` says); the next `steps` steps run when it switches.
constexpr Step NextThen(Loop loop, int steps) {
    return {.op = Op::NextThen, .b = loop == Loop::Yes ? 1 : 0, .count = steps};
}
/// Show m, m being item `index`.
constexpr Step ShowItem(int index) {
    return {Op::ShowItem, index};
}
/// Kill m, m being item `index`.
constexpr Step KillItem(int index) {
    return {Op::KillItem, index};
}
/// The level's own part `part` of a step (`OwnPart`).
constexpr Step OwnPart(int part) {
    return {Op::OwnPart, part};
}

/// Show x, x being the row's scene object `index`.
constexpr Step ShowObject(int index) {
    return {Op::ShowObject, index};
}

inline constexpr Step GuardTarget{Op::GuardTarget};
inline constexpr Step Inc{Op::Inc};
inline constexpr Step Check{Op::Check};
inline constexpr Step HintBtn{Op::HintBtn};
inline constexpr Step HintOn{Op::HintOn};
inline constexpr Step ShowItemObject{Op::ShowItemObject};

/// n=k: the next `steps` steps run only when the step counter is `value`.
constexpr Step IfCount(int value, int steps) {
    return {.op = Op::IfCount, .a = value, .count = steps};
}
/// The next `steps` steps run only in the run for item `item`.
constexpr Step IfItem(int item, int steps) {
    return {.op = Op::IfItem, .a = item, .count = steps};
}
/// Collider on m.
constexpr Step ColliderOn(int item) {
    return {Op::Collider, item, 1};
}
/// Collider off m.
constexpr Step ColliderOff(int item) {
    return {Op::Collider, item, 0};
}
/// Revive m on.
constexpr Step ReviveOn(int item) {
    return {Op::Revive, item, 1};
}
/// Revive m off.
constexpr Step ReviveOff(int item) {
    return {Op::Revive, item, 0};
}
/// Show PassiveTriggers[k].
constexpr Step ShowTrigger(int index) {
    return {Op::Trigger, index, 1};
}
/// Hide PassiveTriggers[k].
constexpr Step HideTrigger(int index) {
    return {Op::Trigger, index, 0};
}
/// A timed call after `seconds` that hides the item.
constexpr Step HideAfter(float seconds) {
    return {.op = Op::HideAfter, .delay = Sec(seconds)};
}
/// Set time t of `Skeleton_0`.
constexpr Step SetTime(float seconds) {
    return {.op = Op::SetTime, .delay = Sec(seconds)};
}

} // namespace game::kit
