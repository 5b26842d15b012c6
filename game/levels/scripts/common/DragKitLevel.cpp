/*
 * Carries out a drag level's behaviour from a table of steps instead of hand-written code. Run
 * walks a step list, settles the guards, conditions and deferred blocks itself, and hands each
 * remaining step to RunStep, which turns it into one effect on the skeleton, items, sounds, hints
 * or scene objects. Both work from the item, its index and the collider it touched when the run
 * began. AddStepNeeds reads the same lists to collect the animation and cue indices they use, so
 * an operation that plays something new has to be considered in both places.
 */
#include "game/levels/scripts/common/DragKitLevel.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/PassiveTrigger.h"

#include <algorithm>

namespace game {

namespace kit {

// Walks the list once from top to bottom and ignores conditions, so steps inside a block that may
// be skipped at run time are counted too. Indices already in needs are kept and not added twice,
// which lets several lists be added to the same needs one after another.
void AddStepNeeds(const Steps& steps, LevelScriptNeeds& needs) {
    auto addAnimation = [&needs](int index) {
        if (std::find(needs.animationIndices.begin(), needs.animationIndices.end(), index) ==
            needs.animationIndices.end())
            needs.animationIndices.push_back(index);
    };
    auto addCue = [&needs](int position) {
        if (std::find(needs.cueIndices.begin(), needs.cueIndices.end(), position) ==
            needs.cueIndices.end())
            needs.cueIndices.push_back(position);
    };
    // Next steps carry no index of their own, so the last explicit switch is remembered. A switch
    // to 3 followed by Next adds 3 and then 4; a Next with no switch before it adds 2.
    int switchedTo = 1;
    for (const Step& step : steps) {
        // A delay can itself refer to animations, so these are collected for every step, whatever
        // its operation.
        for (const int index : step.delay.Animations()) addAnimation(index);
        switch (step.op) {
        case Op::Switch:
        case Op::SwitchDelayed:
        case Op::SwitchAfter:
        case Op::RestartSwitch:
            switchedTo = step.a;
            addAnimation(step.a);
            break;
        case Op::Next:
        case Op::NextThen:
            addAnimation(switchedTo + 1);
            break;
        case Op::Cue:
        case Op::LoopCue:
        case Op::CountCue:
        case Op::ManualCue:
            addCue(step.a);
            break;
        default:
            break;
        }
    }
    // Sorting covers entries that were in needs before the call as well, so the final order does
    // not depend on the order of the steps.
    std::sort(needs.animationIndices.begin(), needs.animationIndices.end());
    std::sort(needs.cueIndices.begin(), needs.cueIndices.end());
}

} // namespace kit

void DragKitLevel::WireDecoys(const engine::Ref<game::GameManager>& gameManager,
                              const std::array<kit::Decoy, kMaxDecoys>& decoys, kit::Sign sign) {
    for (std::size_t i = 0; i < kMaxDecoys; ++i) {
        const auto& decoy = DecoyAt(i);
        // A row may name fewer than three decoys, and a named one may still be unbound; both are
        // passed over, and later slots are still wired.
        if (decoys[i].field.empty() || !decoy) continue;
        decoy->InitializeForFake(
            gameManager,
            WeakAction(*this, [sign](DragKitLevel& self) { self.ShowSign(sign, true); }),
            WeakAction(*this, [sign](DragKitLevel& self) { self.ShowSign(sign, false); }),
            decoys[i].slot);
    }
}

// Returns a reference to the member, so no Ref is copied. Every index from 2 up gives the third
// decoy, so callers keep the index below kMaxDecoys.
const engine::Ref<game::Drag>& DragKitLevel::DecoyAt(std::size_t index) const {
    switch (index) {
    case 0:
        return decoy0_;
    case 1:
        return decoy1_;
    default:
        return decoy2_;
    }
}

void DragKitLevel::ShowSign(kit::Sign sign, bool on) {
    if (sign == kit::Sign::Cross) {
        ShowCross(on);
    } else if (on) {
        KitLevel::Show(Cover);
    } else {
        KitLevel::Hide(Cover);
    }
}

engine::Ref<game::Drag> DragKitLevel::ItemAt(int index) const {
    // Index 1 and above give null here, which is what ends loops that count items upwards until
    // none is left. A level with several items overrides this and has to keep its indices free of
    // gaps.
    return index == 0 ? Item : engine::Ref<game::Drag>();
}

std::string_view DragKitLevel::TargetOf(int) const {
    return {};
}

const engine::Ref<engine::SceneObject>& DragKitLevel::ObjectAt(int index) const {
    // The function returns a reference, so the null result needs an object that outlives the call;
    // a local Ref would leave the caller with a dangling one.
    static const engine::Ref<engine::SceneObject> kNone;
    switch (index) {
    case 0:
        return object0_;
    case 1:
        return object1_;
    case 2:
        return object2_;
    case 3:
        return object3_;
    case 4:
        return object4_;
    case 5:
        return object5_;
    default:
        return kNone;
    }
}

engine::Ref<engine::SceneObject> DragKitLevel::EntryAt(int index) const {
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge one.
    return index >= 0 && index < static_cast<int>(entries_.size())
               ? entries_[static_cast<std::size_t>(index)]
               : engine::Ref<engine::SceneObject>();
}

void DragKitLevel::Run(const kit::Steps& steps, const engine::Ref<game::Drag>& item, int index) {
    // The target touched as the run starts: hiding the item may end the touch.
    const auto* extras = item ? item->MechanicExtras.Get() : nullptr;
    // Stays null when there is no item, no extras or no touch, and all three cases fail the guards
    // below in the same way.
    const engine::Ref<engine::Collider> touched =
        extras ? extras->PassiveTrigger : engine::Ref<engine::Collider>();
    // Counts the steps still to be passed over. A skipped step is not examined, so a condition
    // inside a skipped block does not add its own count; the outer count must cover the nested
    // condition and its block together.
    int skip = 0;
    for (const kit::Step& step : steps) {
        if (skip > 0) {
            --skip;
            continue;
        }
        switch (step.op) {
        case kit::Op::Guard:
            // Ends only this list. Effects of earlier steps stay, and blocks already deferred by
            // NextThen or Later still run.
            if (!touched) return;
            continue;
        case kit::Op::GuardTarget: {
            if (!touched) return;
            const std::string_view expected = TargetOf(index);
            // An empty expected name accepts any touched target, but a touch is still required.
            if (!expected.empty() && touched->GetSceneObject()->Name() != expected) return;
            continue;
        }
        case kit::Op::IfCount:
            // A condition that holds leaves skip at 0 and its block runs as ordinary steps. With a
            // = 2 and count = 3, a counter of 1 passes over the next three steps, while a counter
            // of 2 runs them. There is no else: whatever follows the block runs either way.
            if (CounterCurrentLevel != step.a) skip = step.count;
            continue;
        case kit::Op::IfItem:
            if (index != step.a) skip = step.count;
            continue;
        case kit::Op::IfTarget:
            // Unlike GuardTarget, a missing touch or another name only skips the block, and the
            // run goes on after it.
            if (!touched || touched->GetSceneObject()->Name() != step.text) skip = step.count;
            continue;
        case kit::Op::IfCurrent:
            if (SkeletonTools::GetCurrentAnimationIndex(Skeleton_0) != step.a) skip = step.count;
            continue;
        // The next count steps become a list of their own that runs from the completion callback.
        // Setting skip to the same number keeps this run from executing them at once as well. The
        // nested Run reads the touched collider again when it starts, so a guard inside the block
        // judges the touch at that moment, not the present one.
        case kit::Op::NextThen: {
            const auto rest = static_cast<int>(steps.end() - &step) - 1;
            // Limits the block to the steps that remain, so the sublist cannot reach past the end.
            // In a list of six, a step at position 2 has 6 - 2 - 1 = 3 after it, and a count of 9
            // becomes 3.
            skip = std::min(step.count, rest);
            SkeletonTools::CheckCompletionAndSwitchNext(
                Skeleton_0, step.b != 0,
                WeakAction(*this, [then = kit::Steps(&step + 1, skip), item,
                                   index](DragKitLevel& self) { self.Run(then, item, index); }));
            continue;
        }
        case kit::Op::Later: {
            const auto rest = static_cast<int>(steps.end() - &step) - 1;
            skip = std::min(step.count, rest);
            // Only the block waits: the steps after it run now, ahead of the block's own. The
            // timer starts when this step is reached, not when the run began.
            Delay(WeakAction(*this, [later = kit::Steps(&step + 1, skip), item,
                                     index](DragKitLevel& self) { self.Run(later, item, index); }),
                  Seconds(step.delay));
            continue;
        }
        default:
            // Steps handled here take effect at once in list order, apart from those that set a
            // timer of their own.
            RunStep(step, item, index, touched);
        }
    }
}

void DragKitLevel::RunStep(const kit::Step& step, const engine::Ref<game::Drag>& item, int index,
                           const engine::Ref<engine::Collider>& touched) {
    // Null when the item or its extras are missing; the steps that use it test it first and then
    // do nothing.
    const auto* extras = item ? item->MechanicExtras.Get() : nullptr;
    switch (step.op) {
    // Run deals with these before it calls this method, because they decide which steps follow,
    // and a single step cannot do that.
    case kit::Op::Guard:
    case kit::Op::GuardTarget:
    case kit::Op::IfCount:
    case kit::Op::IfItem:
    case kit::Op::IfTarget:
    case kit::Op::IfCurrent:
    case kit::Op::NextThen:
    case kit::Op::Later:
        break;
    case kit::Op::TimeScale:
        // The delay field holds the scale here, not a time: a value of 0.5 sets a time scale of
        // 0.5.
        if (Skeleton_0) Skeleton_0->SetTimeScale(Seconds(step.delay));
        break;
    case kit::Op::Lock:
        // Goes through the items until ItemAt returns null, leaving out the one this run is for.
        // With the base ItemAt and index 0 there is no other item, so nothing is locked.
        for (int other = 0; ItemAt(other); ++other) {
            if (other == index) continue;
            RunStep(kit::ColliderOff(other), item, index, touched);
            Delay(WeakAction(*this,
                             [other, item, index](DragKitLevel& self) {
                                 // Runs after the delay, when the touch of this run may be over,
                                 // so an empty collider is passed.
                                 self.RunStep(kit::ColliderOn(other), item, index, {});
                             }),
                  Seconds(step.delay));
        }
        break;
    case kit::Op::Routine:
        RunRoutine(item, index);
        break;
    case kit::Op::RestartSwitch:
        RestartDelay(
            WeakAction(*this, [index = step.a, loop = step.b != 0 ? kit::Loop::Yes : kit::Loop::No](
                                  DragKitLevel& self) { self.Sw(index, loop); }),
            Seconds(step.delay));
        break;
    case kit::Op::HideItem:
        KitLevel::Hide(ItemAt(step.a));
        break;
    case kit::Op::ShowItem:
        KitLevel::Show(ItemAt(step.a));
        break;
    case kit::Op::KillItem:
        if (const auto other = ItemAt(step.a)) LevelHint->Kill(other);
        break;
    case kit::Op::OwnPart:
        OwnPart(step.a, item, index);
        break;
    case kit::Op::DisableItem:
        if (const auto other = ItemAt(step.a)) other->Disable();
        break;
    case kit::Op::KillRestart:
        KillRestartDelay();
        break;
    case kit::Op::DoneAfterLast:
        CompleteByTime(SkeletonTools::GetLastAnimationDuration(Skeleton_0));
        break;
    case kit::Op::CoverIn:
    case kit::Op::CoversOut:
    case kit::Op::CoversOff:
        RunCoverStep(step, index);
        break;
    case kit::Op::SwitchIfStill:
        // Here count is an argument of the call, not a number of steps to pass over.
        SwitchIfStill(step.count, step.a, step.b != 0 ? kit::Loop::Yes : kit::Loop::No, step.delay);
        break;
    case kit::Op::Hide:
        KitLevel::Hide(item);
        break;
    case kit::Op::Off:
        if (item) item->Disable();
        break;
    case kit::Op::Kill:
        LevelHint->Kill(item);
        break;
    case kit::Op::HideDecoy:
        KitLevel::Hide(decoy0_);
        break;
    case kit::Op::OffDecoy:
        if (decoy0_) decoy0_->Disable();
        break;
    case kit::Op::KillAll:
        LevelHint->KillAll();
        break;
    case kit::Op::Switch:
        Sw(step.a, step.b != 0 ? kit::Loop::Yes : kit::Loop::No);
        break;
    case kit::Op::SwitchDelayed:
        SwD(step.a, step.delay);
        break;
    case kit::Op::SwitchAfter:
        Delay(WeakAction(*this, [index = step.a](DragKitLevel& self) { self.Sw(index); }),
              Seconds(step.delay));
        break;
    case kit::Op::Next:
        KitLevel::Next(step.b != 0 ? kit::Loop::Yes : kit::Loop::No);
        break;
    case kit::Op::AllCues:
        All();
        break;
    case kit::Op::Cue:
        // A positive delay is the interval of a repeating cue; zero or less plays it through Cue
        // instead.
        if (const float interval = Seconds(step.delay); interval > 0.f) {
            PlayLevelAudio(step.a, true, interval);
        } else {
            Cue(step.a);
        }
        break;
    case kit::Op::LoopCue:
        LoopCue(step.a, step.b);
        break;
    case kit::Op::CountCue:
        StartLevelAudioByCounter(step.a, step.count, step.b);
        break;
    case kit::Op::NamedClip:
        PlayLevelAudioByName(std::string(step.text), static_cast<std::uint8_t>(step.b));
        // The cast keeps only the low eight bits, so b has to stay within 0 to 255; 256 would
        // arrive as 0.
        break;
    case kit::Op::StopLoop:
        KitLevel::StopLoop();
        break;
    case kit::Op::StopAll:
        if (AudioManager) AudioManager->StopAllLevelAudios();
        break;
    case kit::Op::StopAudio:
        StopAllLevelAudio();
        break;
    case kit::Op::StopIdle:
        if (AudioManager) AudioManager->StopIntervalLoopedIdleAudios();
        break;
    case kit::Op::Fade:
        if (item) item->FadeInternalSprite();
        break;
    case kit::Op::FadeOut:
        if (extras) FadeOut(extras->itemSprite, Seconds(step.delay));
        break;
    case kit::Op::Done:
        CompleteByTime(Seconds(step.delay));
        break;
    case kit::Op::HideObject:
        KitLevel::Hide(ObjectAt(step.a));
        break;
    case kit::Op::ShowObject:
        KitLevel::Show(ObjectAt(step.a));
        break;
    case kit::Op::ShowItemObject:
        // Takes the object from the run's item index and not from the step, so one shared row can
        // show a different object for each item: item 2 shows object2_.
        KitLevel::Show(ObjectAt(index));
        break;
    case kit::Op::Inc:
        IncreaseCounter();
        break;
    case kit::Op::Check:
        CheckCounterForComplete();
        break;
    case kit::Op::HintBtn:
        HandOver(kit::HintButton::IfLive);
        break;
    case kit::Op::HintOn:
        HandOver(kit::HintButton::Always);
        break;
    case kit::Op::Collider:
        if (const auto other = ItemAt(step.a);
            other && other->MechanicExtras && other->MechanicExtras->itemCollider) {
            other->MechanicExtras->itemCollider->SetEnabled(step.b != 0);
        }
        break;
    case kit::Op::Revive:
        if (const auto other = ItemAt(step.a)) other->Revive(step.b != 0);
        break;
    case kit::Op::Trigger:
        // An index outside the list makes the step do nothing.
        if (step.a >= 0 && step.a < static_cast<int>(PassiveTriggers.size())) {
            if (step.b != 0) {
                KitLevel::Show(PassiveTriggers[static_cast<std::size_t>(step.a)]);
            } else {
                KitLevel::Hide(PassiveTriggers[static_cast<std::size_t>(step.a)]);
            }
        }
        break;
    case kit::Op::HideAfter:
        // Acts on the level's Item, whichever item the run is for, and reads it when the delay
        // ends.
        Delay(WeakAction(*this, [](DragKitLevel& self) { self.KitLevel::Hide(self.Item); }),
              Seconds(step.delay));
        break;
    case kit::Op::SetTime:
        // A nonzero b takes the level's time field, otherwise the position comes from the step's
        // delay.
        SkeletonTools::SetTime(Skeleton_0, step.b != 0 ? time : Seconds(step.delay), true);
        break;
    case kit::Op::Park:
        if (Item && touched) Item->GetTransform()->SetPosition(touched->GetTransform()->Position());
        break;
    case kit::Op::VisualReset:
        if (extras) extras->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
        break;
    case kit::Op::ItemColliderOff:
        if (extras && extras->itemCollider) extras->itemCollider->SetEnabled(false);
        break;
    case kit::Op::HideTarget:
        // Uses the collider saved at the start of the run, so this still finds the target after an
        // earlier step has hidden the item.
        if (touched) touched->GetSceneObject()->SetActive(false);
        break;
    case kit::Op::Own:
        OwnStep();
        break;
    case kit::Op::ManualCue:
        PlayLevelAudioManually(step.a, step.b);
        break;
    case kit::Op::SwitchObject:
        if (const auto& object = ObjectAt(step.a)) {
            SkeletonTools::Switch(object->GetComponent<engine::Skeleton>(), step.b, false, true);
        }
        break;
    case kit::Op::ShowEntry:
        KitLevel::Show(EntryAt(index));
        break;
    case kit::Op::HideEntries:
        for (const auto& entry : entries_) KitLevel::Hide(entry);
        break;
    case kit::Op::ShowEntryAfter: {
        // Waits for the delay plus the length of animation b on the object's skeleton: 0.5 s and a
        // 2 s animation give 2.5 s. Without the object, the delay alone counts.
        float seconds = Seconds(step.delay);
        if (const auto& object = ObjectAt(step.a)) {
            seconds += SkeletonTools::Duration(object->GetComponent<engine::Skeleton>(), step.b);
        }
        Delay(WeakAction(*this,
                         [index](DragKitLevel& self) { self.KitLevel::Show(self.EntryAt(index)); }),
              seconds);
        break;
    }
    }
}

} // namespace game
