#pragma once

#include "engine/object/Ref.h"
#include "game/core/WeakAction.h"
#include "game/levels/LevelBase.h"
#include "game/levels/assets/LevelScriptNeeds.h"
#include "game/levels/scripts/common/DelayExpr.h"
#include "game/levels/scripts/common/KitSteps.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

namespace engine {
class Component;
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class MechanicBase;

/// The level kit's base: the fixed order of a level script's `Initialize` and the steps its
/// callbacks are told in, so that a level class holds only what its row says.
///
/// `Initialize` runs: the base initialisation; `BeforeMechanics()`; the slot row
/// (`ActivateSlots(SlotCount())` when it is above 0); `InitializeMechanics()`, which wires the
/// mechanics and appends the hinted ones to `Mechanics` in hint order; `BeforeHints()`;
/// `LevelHint->Initialize`; `Setup()` (the row's opening effects). The row's opening sound
/// (`Opening()`) plays just before `Setup()`, or just before the hints when `OpensAt()` says so.
///
/// Every action the kit hands out holds the level weakly: a delayed step of a released level
/// does nothing.
class KitLevel : public LevelBase {
public:
    void Initialize(const engine::Ref<game::GameManager>& gameManager) final;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LevelBase::DescribeFields(fields);
    }

    /// The registered type name of this level ("Level_24"), for log lines.
    std::string LevelName() const;

protected:
    virtual void BeforeMechanics() {}
    /// Items in the slot row; 0: the level does not call `ActivateSlots`.
    virtual int SlotCount() const { return 0; }
    virtual void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) = 0;
    virtual void BeforeHints() {}
    virtual void Setup() {}
    /// The row's opening sound; none unless the family's row gives one.
    virtual kit::Sound Opening() const { return kit::Sound::None(); }
    virtual kit::OpeningAt OpensAt() const { return kit::OpeningAt::AfterHints; }

    /// Seconds of `delay` now (see `DelayExpr::Evaluate`).
    float Seconds(const kit::DelayExpr& delay) const;
    /// The action of a row's Action column; `callback` serves `Act::Callback`.
    Action Bind(kit::Act act, Action callback);
    /// `method` of this level, held weakly.
    template <class Level> Action Bind(void (Level::*method)()) {
        return WeakAction(static_cast<Level&>(*this), method);
    }

    // Audio steps.
    /// Every cue (`PlayAllLevelAudios`).
    void All();
    /// Cue `position` once after its own frame delay.
    void Cue(int position);
    /// A sound step of a row: every cue, or its cues in order.
    void Play(const kit::Sound& sound);
    /// Cue `position` repeating every frame / 30 s from `fromFrame` / 30 s.
    void LoopCue(int position, int fromFrame);
    /// The audio manager's flag loop stopped; pending starts are not cancelled.
    void StopLoop();

    // Skeleton steps (`Skeleton_0`, with mixing).
    void Sw(int index, kit::Loop loop = kit::Loop::No);
    /// After `delay` (evaluated now), unguarded.
    void SwD(int index, const kit::DelayExpr& delay, kit::Loop loop = kit::Loop::No);
    /// From the animation current now to the next one once it has played, if still current.
    void Next(kit::Loop loop = kit::Loop::No);

    // Object steps: a component's object, or a plain scene object, switched on or off;
    // nothing when it is missing.
    void Show(const engine::Ref<engine::Component>& component);
    void Hide(const engine::Ref<engine::Component>& component);
    void Show(const engine::Ref<engine::SceneObject>& object);
    void Hide(const engine::Ref<engine::SceneObject>& object);
    /// `SpriteTools::DoFadeOut`: opaque white, then alpha 0 over `seconds`.
    void FadeOut(const engine::Ref<engine::SpriteRenderer>& sprite, float seconds);
    /// `SpriteTools::DoFadeIn`: white and transparent, switched on, then opaque over `seconds`.
    void FadeIn(const engine::Ref<engine::SpriteRenderer>& sprite, float seconds);

    /// `step` of this level after `delay` (evaluated now); nothing once the level is gone.
    template <class Level> void After(const kit::DelayExpr& delay, void (Level::*step)()) {
        Delay(Bind(step), Seconds(delay));
    }

    /// `SkeletonTools::CheckCompletionAndSwitch` without its log line: after `delay`
    /// (evaluated now), to `to` only if `from` is still current.
    void SwitchIfStill(int from, int to, kit::Loop loop, const kit::DelayExpr& delay);

    // Step bookkeeping.
    /// A drag's step applies: its item touches a target now.
    static bool Guard(const MechanicBase& mechanic);
    /// A named step applies: the item touches the target named "PassiveTrigger_" followed by
    /// `index` now.
    static bool OnTarget(const MechanicBase& mechanic, int index);
    /// Retires a finished step: the item hidden or disabled as `how` says, then its hint
    /// killed.
    void Retire(const engine::Ref<MechanicBase>& mechanic, kit::RetireBy how);
    /// Offers the hint button for the next step after a retired one.
    void HandOver(kit::HintButton how);
    /// A script's own step count: answers the count before this step and adds one.
    static int TakeStep(int& counter) { return counter++; }

    /// Binds the further covers under the asset field names `names` gives.
    template <class Owner>
    static void DescribeFurtherCovers(engine::FieldList<Owner>& fields,
                                      const kit::FurtherCovers& names) {
        static constexpr engine::Ref<engine::SpriteRenderer> KitLevel::*kSlots[] = {
            &KitLevel::furtherCover0_, &KitLevel::furtherCover1_};
        static_assert(std::size(kSlots) == std::tuple_size_v<kit::FurtherCovers>);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!names[i].empty()) fields.Add(std::string(names[i]), kSlots[i]);
        }
    }
    /// Switches the objects of the further covers off.
    void HideFurtherCovers();

private:
    engine::Ref<engine::SpriteRenderer> furtherCover0_;
    engine::Ref<engine::SpriteRenderer> furtherCover1_;
};

namespace kit {

/// Needs of a one-mechanic level: its completing mechanic's success animation 1, the opening
/// animation 0, the animations its delay names, the cues its row's `sounds` play and the
/// level's own `extra` needs.
LevelScriptNeeds SingleMechanicNeeds(const DelayExpr& delay, std::initializer_list<Sound> sounds,
                                     LevelScriptNeeds extra);

} // namespace kit

} // namespace game
