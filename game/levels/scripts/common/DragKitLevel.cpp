#include "game/levels/scripts/common/DragKitLevel.h"

#include "engine/object/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/LevelHint.h"
#include "game/levels/mechanics/MechanicExtras.h"

#include <algorithm>

namespace game {

namespace kit {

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
    int switchedTo = 1;
    for (const Step& step : steps) {
        for (const int index : step.delay.Animations()) addAnimation(index);
        switch (step.op) {
        case Op::Switch:
        case Op::SwitchDelayed:
        case Op::SwitchAfter:
            switchedTo = step.a;
            addAnimation(step.a);
            break;
        case Op::Next:
            addAnimation(switchedTo + 1);
            break;
        case Op::Cue:
        case Op::LoopCue:
        case Op::CountCue:
            addCue(step.a);
            break;
        default:
            break;
        }
    }
    std::sort(needs.animationIndices.begin(), needs.animationIndices.end());
    std::sort(needs.cueIndices.begin(), needs.cueIndices.end());
}

} // namespace kit

void DragKitLevel::WireDecoys(const engine::Ref<game::GameManager>& gameManager,
                              const std::array<kit::Decoy, kMaxDecoys>& decoys, kit::Sign sign) {
    for (std::size_t i = 0; i < kMaxDecoys; ++i) {
        const auto& decoy = DecoyAt(i);
        if (decoys[i].field.empty() || !decoy) continue;
        decoy->InitializeForFake(
            gameManager,
            WeakAction(*this, [sign](DragKitLevel& self) { self.ShowSign(sign, true); }),
            WeakAction(*this, [sign](DragKitLevel& self) { self.ShowSign(sign, false); }),
            decoys[i].slot);
    }
}

const engine::Ref<game::Drag>& DragKitLevel::DecoyAt(std::size_t index) const {
    return index == 0 ? decoy0_ : decoy1_;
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

void DragKitLevel::Run(const kit::Steps& steps) {
    // The target touched as the run starts: hiding the item may end the touch.
    const auto* extras = Item ? Item->MechanicExtras.Get() : nullptr;
    const engine::Ref<engine::Collider> touched =
        extras ? extras->PassiveTrigger : engine::Ref<engine::Collider>();
    for (const kit::Step& step : steps) {
        if (step.op == kit::Op::Guard) {
            if (!touched) return;
            continue;
        }
        RunStep(step, touched);
    }
}

void DragKitLevel::RunStep(const kit::Step& step, const engine::Ref<engine::Collider>& touched) {
    const auto* extras = Item ? Item->MechanicExtras.Get() : nullptr;
    switch (step.op) {
    case kit::Op::Guard:
        break;
    case kit::Op::Hide:
        KitLevel::Hide(Item);
        break;
    case kit::Op::Off:
        if (Item) Item->Disable();
        break;
    case kit::Op::Kill:
        LevelHint->Kill(Item);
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
        KitLevel::Next();
        break;
    case kit::Op::AllCues:
        All();
        break;
    case kit::Op::Cue:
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
        if (Item) Item->FadeInternalSprite();
        break;
    case kit::Op::FadeOut:
        if (extras) FadeOut(extras->itemSprite, Seconds(step.delay));
        break;
    case kit::Op::Done:
        CompleteByTime(Seconds(step.delay));
        break;
    case kit::Op::HideObject:
        KitLevel::Hide(step.a == 0 ? object0_ : object1_);
        break;
    case kit::Op::ShowObject:
        KitLevel::Show(step.a == 0 ? object0_ : object1_);
        break;
    case kit::Op::HideAfter:
        Delay(WeakAction(*this, [](DragKitLevel& self) { self.KitLevel::Hide(self.Item); }),
              Seconds(step.delay));
        break;
    case kit::Op::SetTime:
        SkeletonTools::SetTime(Skeleton_0, step.b != 0 ? time : Seconds(step.delay), true);
        break;
    case kit::Op::Park:
        if (Item && touched) Item->GetTransform()->SetPosition(touched->GetTransform()->Position());
        break;
    case kit::Op::VisualReset:
        if (extras) extras->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
        break;
    case kit::Op::ColliderOff:
        if (extras && extras->itemCollider) extras->itemCollider->SetEnabled(false);
        break;
    case kit::Op::HideTarget:
        if (touched) touched->GetSceneObject()->SetActive(false);
        break;
    case kit::Op::Own:
        OwnStep();
        break;
    }
}

} // namespace game
