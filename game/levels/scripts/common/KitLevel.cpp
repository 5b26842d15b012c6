/*
 * Runs the fixed start-up sequence of a level and supplies the small steps its callbacks are built
 * from. `Initialize` calls the virtual hooks in order, so subclasses supply content without
 * changing the sequence. Sound, skeleton and visibility steps forward to the level base or to
 * static tool classes, working mostly on `Skeleton_0`. Delays become seconds when a step is
 * requested, not when it fires. `Retire` and `HandOver` end one step and offer the next hint.
 */
#include "game/levels/scripts/common/KitLevel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/tools/SpriteTools.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/levels/mechanics/MechanicPanel.h"

#include <algorithm>
#include <typeinfo>

namespace game {

void KitLevel::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    LevelBase::Initialize(gameManager);
    BeforeMechanics();
    // A count of 0 leaves the slot row untouched, and so does a level that has no `MechanicPanel`.
    if (const int slots = SlotCount(); slots > 0 && MechanicPanel) {
        MechanicPanel->BottomSlots->ActivateSlots(slots);
    }
    // Subclasses fill `Mechanics` here, so the list is complete before `LevelHint` is initialised
    // below.
    InitializeMechanics(gameManager);
    BeforeHints();
    if (OpensAt() == kit::OpeningAt::BeforeHints) Play(Opening());
    LevelHint->Initialize(gameManager);
    if (OpensAt() == kit::OpeningAt::AfterHints) Play(Opening());
    Setup();
}

std::string KitLevel::LevelName() const {
    // `typeid(*this)` yields the most derived class because the level is polymorphic, so each
    // registered level finds its own entry; an unregistered one is called "level".
    const auto* type = engine::ComponentRegistry::Instance().Find(typeid(*this));
    return type ? type->Name() : std::string("level");
}

float KitLevel::Seconds(const kit::DelayExpr& delay) const {
    return delay.Evaluate(Skeleton_0, LevelName());
}

// `Act::All` ignores `callback`, and `Act::None` leaves the switch to return a null action.
CustomBehaviour::Action KitLevel::Bind(kit::Act act, Action callback) {
    switch (act) {
    case kit::Act::Callback:
        return callback;
    case kit::Act::All:
        return Bind(&LevelBase::PlayAllLevelAudios);
    case kit::Act::None:
        break;
    }
    return nullptr;
}

void KitLevel::All() {
    PlayAllLevelAudios();
}

void KitLevel::Cue(int position) {
    PlayLevelAudio(position, false, 0.f);
}

void KitLevel::Play(const kit::Sound& sound) {
    // Must be tested first: an every-cue sound lists no positions, so the loop below would play
    // nothing for it. `Sound::None()` also lists none and is silent for that reason.
    if (sound.IsAll()) {
        All();
        return;
    }
    for (const int position : sound.Positions()) Cue(position);
}

void KitLevel::LoopCue(int position, int fromFrame) {
    StartLoopingLevelAudio(position, fromFrame);
}

void KitLevel::StopLoop() {
    if (AudioManager) AudioManager->StopLevelAudioLooping();
}

void KitLevel::Sw(int index, kit::Loop loop) {
    SkeletonTools::Switch(Skeleton_0, index, loop == kit::Loop::Yes, true);
}

void KitLevel::SwD(int index, const kit::DelayExpr& delay, kit::Loop loop) {
    // The delay is evaluated now, and the switch then happens whatever animation is current by
    // that time.
    SkeletonTools::SwitchDelayed(Skeleton_0, index, Seconds(delay), loop == kit::Loop::Yes);
}

void KitLevel::Next(kit::Loop loop) {
    SkeletonTools::CheckCompletionAndSwitchNext(Skeleton_0, loop == kit::Loop::Yes);
}

void KitLevel::Show(const engine::Ref<engine::Component>& component) {
    GenericTools::SetActive(component, true);
}

void KitLevel::Hide(const engine::Ref<engine::Component>& component) {
    GenericTools::SetActive(component, false);
}

void KitLevel::Show(const engine::Ref<engine::SceneObject>& object) {
    if (object) object->SetActive(true);
}

void KitLevel::Hide(const engine::Ref<engine::SceneObject>& object) {
    if (object) object->SetActive(false);
}

void KitLevel::HideFurtherCovers() {
    Hide(furtherCover0_);
    Hide(furtherCover1_);
}

void KitLevel::FadeOut(const engine::Ref<engine::SpriteRenderer>& sprite, float seconds) {
    SpriteTools::DoFadeOut(sprite, seconds);
}

void KitLevel::FadeIn(const engine::Ref<engine::SpriteRenderer>& sprite, float seconds) {
    SpriteTools::DoFadeIn(sprite, seconds);
}

// The check runs inside the delayed action, not at the call. With `from` 1 and `to` 2, a level
// that has moved on to animation 3 during the delay stays on 3.
void KitLevel::SwitchIfStill(int from, int to, kit::Loop loop, const kit::DelayExpr& delay) {
    Delay(WeakAction(*this,
                     [from, to, loop](KitLevel& level) {
                         if (SkeletonTools::GetCurrentAnimationIndex(level.Skeleton_0) == from) {
                             level.Sw(to, loop);
                         }
                     }),
          Seconds(delay));
}

void KitLevel::Retire(const engine::Ref<MechanicBase>& mechanic, kit::RetireBy how) {
    // A null mechanic has neither an item to remove nor a hint to kill.
    if (!mechanic) return;
    switch (how) {
    case kit::RetireBy::Hide:
        Hide(mechanic);
        break;
    case kit::RetireBy::Disable:
        mechanic->Disable();
        break;
    // The item stays as it is, but its hint is still killed below.
    case kit::RetireBy::None:
        break;
    }
    LevelHint->Kill(mechanic);
}

// Call this after the finished step's hint has been killed, as `IfLive` depends on which hints are
// still live.
void KitLevel::HandOver(kit::HintButton how) {
    if (how == kit::HintButton::IfLive) {
        LevelHint->ShowHintBtn();
    } else if (UiManager && UiManager->HintPanel) {
        UiManager->HintPanel->ActivateHintButton();
    }
}

bool KitLevel::Guard(const MechanicBase& mechanic) {
    return mechanic.MechanicExtras && mechanic.MechanicExtras->PassiveTrigger;
}

bool KitLevel::OnTarget(const MechanicBase& mechanic, int index) {
    // `Guard` comes first because the rest dereferences the trigger it checks. The whole name must
    // match: index 1 accepts "PassiveTrigger_1" but not "PassiveTrigger_10".
    return Guard(mechanic) && mechanic.MechanicExtras->PassiveTrigger->GetSceneObject()->Name() ==
                                  "PassiveTrigger_" + std::to_string(index);
}

namespace kit {

// Merges into `extra` instead of replacing it, so a level's own needs survive. An `extra` with
// animations {2} and a delay naming animation 1 gives {0, 1, 2}. An every-cue sound adds no cue
// indices, since it lists no positions.
LevelScriptNeeds SingleMechanicNeeds(const DelayExpr& delay, std::initializer_list<Sound> sounds,
                                     LevelScriptNeeds extra) {
    auto merge = [](std::vector<int>& into, const std::vector<int>& from) {
        into.insert(into.end(), from.begin(), from.end());
        // `std::unique` removes only adjacent duplicates, so the list has to be sorted first.
        std::sort(into.begin(), into.end());
        into.erase(std::unique(into.begin(), into.end()), into.end());
    };
    // Raises a count of 0 to 1 but keeps a larger one, such as the 2 of a level with a decoy
    // eraser.
    extra.mechanicCount = std::max(extra.mechanicCount, 1);
    merge(extra.animationIndices, {0, 1});
    merge(extra.animationIndices, delay.Animations());
    for (const auto& sound : sounds) merge(extra.cueIndices, sound.Positions());
    return extra;
}

} // namespace kit

} // namespace game
