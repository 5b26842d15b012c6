#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/core/tools/IndexFrame.h"
#include "game/levels/IndexTimeForAudio.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelMode.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/levels/mechanics/PassiveTrigger.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ChristmasProgressionMenuPanel;
class MechanicPanel;

/// The base of every level script: the vocabulary in which a level is told.
///
/// The creator activates the level, calls `Initialize` and then `ForcePlayScreen`. The script
/// wires its mechanics with callbacks, registers the hinted ones in `Mechanics` in hint order
/// and calls `LevelHint->Initialize` last. The level ends only through `CompleteByTime`.
///
/// Layout the base relies on: the root's child index 2 is the mechanics container (the object
/// `mechanics` refers to, named "Mechanics").
class LevelBase : public CustomBehaviour {
public:
    /// Child index of the mechanics container under the level's root.
    static constexpr int kMechanicsChildIndex = 2;

    LevelBase();

    /// Raised by `CompleteByTime` with the running level's mode and the completion delay in
    /// seconds.
    static engine::Event<LevelMode, float>& OnShowNextLevelPanelWithLevelType();

    /// Base caching; unless `ignoreTriggers`: counter reset, `MechanicPanel` from the UI root,
    /// the slot fix (drags parked below local y −700 move onto the slot row) and every mechanic
    /// of the level re-parented under `mechanics`.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// The creator's entry: calls the virtual `PlayScreen`.
    void ForcePlayScreen();
    /// Base: plays `Skeleton_0` from time 0 when present. Scripts often override it empty.
    virtual void PlayScreen();

    /// The success path. No guard: a second call repeats every step, and the later call's
    /// delay decides when the next-level panel opens. `duration` in seconds.
    void CompleteByTime(float duration);
    /// `CompleteByTime` with the duration of animation `index` of `Skeleton_0`.
    void CompleteBySkeleton(std::uint8_t index);
    /// Schedules the next-level panel through the flow driver (after `duration` seconds, only
    /// while the same level is running), then disables every mechanic and kills every hint.
    void ShowNextLevelPanel(float duration);
    /// The mission menu closed: `ShowNextLevelPanel` with the kept delay.
    void EventPanelClosed();
    /// `Disable()` of every direct child of the mechanics container that carries a mechanic.
    void SetDisableAllMechanics();
    /// Every entry of `Mechanics`: its object set active or inactive.
    void ControlMechanics(bool isActive);
    void SetCurrentMechanic(const engine::Ref<MechanicBase>& mechanic);

    void SetCounterForComplete(Action onCompleteCounter, int counter);
    void IncreaseCounter();
    /// Runs `OnCompleteCounter` when the count equals `CounterMaxLevel` exactly.
    void CheckCounterForComplete();
    bool IsCounterComplete() const;
    void ResetCounter();
    /// The wrong-answer cross of the small-panels group on or off.
    void ShowCross(bool isActive);
    /// Reads and writes `LevelManager.IsLevelComplete`; false without a level manager.
    bool IsLevelComplete() const;
    void SetIsLevelComplete(bool value);

    /// The cue at `position` of `IndexTime` as (clip index, frame / 30 s). A position outside
    /// the list logs an error naming the level and answers the empty cue (clip 0 at 0 s).
    IndexFrame GetAudioTime(int position) const;
    /// After the cue's own frame delay: the cue's clip through the audio manager, looped with
    /// `interval` seconds between repeats when `isLooped`. Positions outside the list log an
    /// error and play nothing (as every cue operation below).
    void PlayLevelAudio(int position, bool isLooped, float interval);
    /// `PlayLevelAudio` for every cue in order, with its own loop flag and interval 0.
    void PlayAllLevelAudios();
    /// After `startFrame` / 30 s: the cue's clip once; the cue's own frame is not used.
    void PlayLevelAudioManually(int position, int startFrame);
    /// After `startFrame` / 30 s: the cue's clip repeats every frame / 30 s until stopped.
    void StartLoopingLevelAudio(int position, int startFrame);
    /// After `startFrame` / 30 s: the cue's clip `count` times, frame / 30 s apart.
    void StartLevelAudioByCounter(int position, int count, int startFrame);
    /// After `startFrame` / 30 s: one shot of the level clip of that name.
    void PlayLevelAudioByName(const std::string& name, std::uint8_t startFrame);
    /// Does nothing.
    void StopLevelAudio(int position);
    void StopAllLevelAudio();
    void StopLevelAudioLooping();
    /// Set-up of an authored level: `mechanics` = the root's child named "Mechanics"; logs
    /// "<level name> -- null" when there is none.
    void SetMechanicObject();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("ignoreTriggers", &LevelBase::ignoreTriggers)
            .Add("PassiveTriggers", &LevelBase::PassiveTriggers)
            .Add("IndexTime", &LevelBase::IndexTime)
            .Add("LevelHint", &LevelBase::LevelHint)
            .Add("Skeleton_0", &LevelBase::Skeleton_0)
            .Add("currentMechanic", &LevelBase::currentMechanic)
            .Add("mechanics", &LevelBase::mechanics);
    }

    /// When set, `Initialize` stops after the base caching.
    bool ignoreTriggers = false;
    /// The level's target colliders; read by level scripts only.
    std::vector<engine::Ref<PassiveTrigger>> PassiveTriggers;
    /// The level's sound cues, addressed by position.
    std::vector<IndexTimeForAudio> IndexTime;
    /// The hinted mechanics in hint order (filled by the script); entry i pairs with hint i.
    std::vector<engine::Ref<MechanicBase>> Mechanics;
    engine::Ref<game::LevelHint> LevelHint;
    /// The level's main skeletal animation; may be absent.
    engine::Ref<engine::Skeleton> Skeleton_0;
    /// Set by `Initialize` from the UI root.
    engine::Ref<game::MechanicPanel> MechanicPanel;
    /// The mechanic the player is expected to use next; steers `LevelHint::Show`.
    engine::Ref<MechanicBase> currentMechanic;
    /// The mechanics container: the root's child index 2, named "Mechanics".
    engine::Ref<engine::SceneObject> mechanics;
    /// Seconds: the last completion delay, kept for a deferred next-level panel.
    float _currentDuration = 0.f;
    int CounterMaxLevel = 0;
    int CounterCurrentLevel = 0;
    Action OnCompleteCounter;

protected:
    void OnDestroy() override;

private:
    /// Drags parked below local y −700 under the mechanics container go to the slot row.
    void CheckAndFixUiPositions();
    /// The cue at `position`, or null (with an error line) when outside the list.
    const IndexTimeForAudio* FindCue(int position) const;
    /// Runs `action` after `frames` / 30 s through the audio manager.
    void AfterFrames(int frames, Action action);

    void UnsubscribeEventPanel();

    /// The mission menu whose closing opens the deferred next-level panel.
    engine::Ref<game::ChristmasProgressionMenuPanel> eventPanelMenu_;
    engine::SubscriptionToken eventPanelToken_ = 0;
};

} // namespace game
