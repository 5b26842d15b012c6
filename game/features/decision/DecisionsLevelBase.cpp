/*
 * Drives a decision level as a chain of animation callbacks and button events. Init loads the data
 * and plays the first start animation, whose end opens the buttons. A click comes back through
 * OnDecisionButtonClicked to PerformDecisionResult, and the end of the result animation marks the
 * step, then moves on or starts the manager's fail routine. The fields currentStepIndex,
 * currentStep_ and _currentDecisionResultType carry state between these callbacks, so the order of
 * writes matters. The surrounding game's level mechanic is switched off in Init and on again in
 * OnDestroy.
 */
#include "game/features/decision/DecisionsLevelBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/input/Camera.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/features/decision/DecisionButton.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionLevelsProgressBar.h"
#include "game/features/decision/DecisionLevelsPromptHandler.h"
#include "game/features/decision/SkinCompleteButtonHandler.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionsLevel);

// Looked up on each call and null without a root, so callers check the result.
engine::Ref<DecisionLevelsManager> DecisionsLevelBase::DecisionLevelsManager() const {
    const auto& root = GameManager::Instance;
    return root ? root->DecisionLevelsManager : engine::Ref<game::DecisionLevelsManager>();
}

void DecisionsLevelBase::Init(std::shared_ptr<game::DecisionLevelsContainerData> containerData,
                              int containerIndex, int levelIndex) {
    containerData_ = std::move(containerData);
    const auto& lists = containerData_->decisionLevelsScriptableData;
    // Both indices must exist, since at throws on one out of range. The entry is copied and has to
    // be in place before TotalStepsCount is used below.
    decisionLevelsData_ = lists.at(containerIndex).decisionLevelsData.at(levelIndex);
    // A starting step can be set through SetCurrentStepIndex before Init. With 3 steps, 2 is kept
    // and 3 falls back to 0.
    if (currentStepIndex < 0 || currentStepIndex >= TotalStepsCount()) currentStepIndex = 0;
    // Comes before InitializeStep, which raises onStepChanged; subscribing later would lose the
    // first prompt.
    if (promptHandler) promptHandler->Init(Self<DecisionsLevelBase>());
    InitializeStep(currentStepIndex);
    InitializeProgressBar(TotalStepsCount() - 1);
    SetMainCameraToCanvas();
    // Buttons stay hidden during the start animation and are set up in CRInitializeButtons after
    // it.
    GenericTools::SetAllActivation(decisionButtons, false);
    StartSkeleton();
    DeactivateMechanic();
}

void DecisionsLevelBase::OnDestroy() {
    stepSubscriptions_.clear();
    // The picked button refers back to this level.
    _currentSelectedDecisionButton.Reset();
    ActivateMechanic();
}

const StepData* DecisionsLevelBase::CurrentStepAnimations() const {
    // The animations are a list of their own, apart from the container's steps, so a valid step
    // can still have no entry here.
    if (currentStepIndex < 0 || currentStepIndex >= static_cast<int>(stepDataList.size())) {
        return nullptr;
    }
    return &stepDataList[currentStepIndex];
}

void DecisionsLevelBase::PlayOnce(int animationIndex,
                                  std::function<void(DecisionsLevelBase&)> onComplete,
                                  std::function<void(DecisionsLevelBase&)> onAlmostComplete) {
    // An absent action is passed on as an empty one and not wrapped, because calling a wrapper
    // around an empty std::function would throw.
    SkeletonTools::SwitchWithComplete(
        skeleton, animationIndex, false, false,
        onComplete ? WeakAction(*this, std::move(onComplete)) : SkeletonTools::Action{},
        onAlmostComplete ? WeakAction(*this, std::move(onAlmostComplete))
                         : SkeletonTools::Action{});
}

void DecisionsLevelBase::InitializeStep(int stepIndex) {
    currentStepIndex = stepIndex;
    // An index outside the steps leaves currentStep_ as it was, and the skin and prompt below then
    // come from that earlier step.
    if (stepIndex >= 0 && stepIndex < TotalStepsCount()) {
        currentStep_ = decisionLevelsData_.decisionLevelStepsData[stepIndex];
    }
    TrySetSkinOnStepStart();
    onStepChanged.Raise(currentStep_.promptString);
}

void DecisionsLevelBase::InitializeProgressBar(int stepIndex) {
    if (progressBar) progressBar->Init(Self<DecisionsLevelBase>(), stepIndex);
}

void DecisionsLevelBase::SetMainCameraToCanvas() {
    if (!canvas) return;
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas->SetSortingLayerName("MOVIE_1");
}

void DecisionsLevelBase::StartSkeleton() {
    // Stays false until CRInitializeButtons has finished, so AreButtonsReady reports no while the
    // start animation plays.
    buttonsReady_ = false;
    const auto* animations = CurrentStepAnimations();
    if (!animations) {
        engine::EngineLog::Error("Decision level: step " + std::to_string(currentStepIndex) +
                                 " has no animations");
        return;
    }
    PlayOnce(animations->startIndex, [](DecisionsLevelBase& self) { self.OnIdleStarted(); });
}

void DecisionsLevelBase::OnIdleStarted() {
    ActivateButtons();
    if (const auto* animations = CurrentStepAnimations()) {
        // The idle has no completion action: the level rests here until one of the button events
        // moves it on.
        SkeletonTools::Switch(skeleton, animations->idleIndex, true, false);
    }
}

void DecisionsLevelBase::ActivateButtons() {
    // This runs for each step and again after a second chance, so the old handlers must go first,
    // or one click would be handled twice.
    stepSubscriptions_.clear();
    stepSubscriptions_.emplace_back(OnDecisionButtonClicked,
                                    [this](DecisionResultType type, const ButtonRef& button) {
                                        PerformDecisionResult(type, button);
                                    });
    stepSubscriptions_.emplace_back(OnSkinCompleteButtonClicked,
                                    [this] { PlaySuccessSkeleton(); });
    stepSubscriptions_.emplace_back(OnSkinReturnButtonClicked, [this] { SetDefaultSkin(); });
    StartRoutine(CRInitializeButtons());
}

engine::Routine DecisionsLevelBase::CRInitializeButtons() {
    const int count = static_cast<int>(currentStep_.decisionData.size());
    GenericTools::SetAllActivation(decisionButtons, false);
    const auto self = Self<DecisionsLevelBase>();
    // Stops at the shorter of the two lists: with 3 decisions and 4 buttons, buttons 0 to 2 are
    // set up and the last stays hidden.
    for (int i = 0; i < count && i < static_cast<int>(decisionButtons.size()); ++i) {
        if (decisionButtons[i]) decisionButtons[i]->Init(self, i);
    }
    co_await engine::WaitRealtime(0.2);
    // Set only after the 0.2 s wait, and before onIdleStarted, so its listeners already find the
    // buttons ready.
    buttonsReady_ = true;
    onIdleStarted.Raise(count);
}

void DecisionsLevelBase::ScaleDownButtons(float duration) {
    for (const auto& button : decisionButtons) {
        if (button && button->GetSceneObject()->ActiveSelf()) button->ScaleDown(duration);
    }
}

void DecisionsLevelBase::PerformDecisionResult(DecisionResultType decisionResultType,
                                               const ButtonRef& button) {
    buttonsReady_ = false;
    // A skin step judges nothing: the pick dresses the character, and the step goes on only when
    // the confirm event calls PlaySuccessSkeleton.
    if (currentStep_.stepType == DecisionStepType::Skin) {
        // A missing button gives -1, which selects the default skin.
        TrySetSkin(button ? button->ButtonIndex() : -1);
        StartRoutine(AppearSkinCompleteButtons());
    } else {
        for (const auto& each : decisionButtons) {
            // Every shown button is locked, not just the picked one, so no second pick can come in
            // during the result animation.
            if (!each || !each->GetSceneObject()->ActiveSelf()) continue;
            each->ControlCanvasGroup(false);
            each->SetIsClicked(true);
            each->TryUpdateVisual(each == button);
        }
        ProcessResult(decisionResultType, button);
    }
    onPerformDecisionResult.Raise();
}

void DecisionsLevelBase::ProcessResult(DecisionResultType decisionResultType,
                                       const ButtonRef& button) {
    // Both fields are stored before an animation starts, because its callbacks read them to mark
    // the button and to choose between the next step and the fail routine.
    _currentSelectedDecisionButton = button;
    _currentDecisionResultType = decisionResultType;
    // Only False fails; other results take the success path, where one that is not True may play
    // the reward animation.
    if (decisionResultType == DecisionResultType::False) {
        PlayFailSkeleton();
    } else {
        PlaySuccessSkeleton();
    }
    if (const auto manager = DecisionLevelsManager()) {
        manager->OnSendDecisionResultEvent.Raise("AnimalLevelDecisionResult",
                                                 DecisionResultTypeName(decisionResultType));
    }
}

void DecisionsLevelBase::PlayFailSkeleton() {
    const auto* animations = CurrentStepAnimations();
    if (!animations) return;
    // The step index does not move on this path, which lets GiveSecondChange replay the same step.
    PlayOnce(animations->failIndex, [](DecisionsLevelBase& self) {
        self.MarkSelectedButton();
        self.FailStep();
        self.OnSequenceSkeletonCompleted();
    });
}

void DecisionsLevelBase::PlaySuccessSkeleton() {
    buttonsReady_ = false;
    const auto* animations = CurrentStepAnimations();
    if (!animations) return;
    // A rewardIndex of -1 stands for no reward animation. With rewardIndex 5, a True result still
    // plays successIndex, and a result that is neither True nor False plays 5.
    const bool rewarded = _currentDecisionResultType != DecisionResultType::True &&
                          animations->rewardIndex != -1;
    // A skin step's confirm judges nothing, so no button takes a mark for it.
    const bool judged = currentStep_.stepType == DecisionStepType::Default;
    PlayOnce(
        rewarded ? animations->rewardIndex : animations->successIndex,
        [](DecisionsLevelBase& self) {
            // Must come before OnSequenceSkeletonCompleted, which can advance the index that the
            // progress bar reads; in the other order the mark would land on the next step.
            self.WinStep();
            self.OnSequenceSkeletonCompleted();
            // Relies on CRContinueToNextStep having already raised the index when StartRoutine
            // returns. In a level of 3 steps, finishing step 2 makes it 3, so no further start
            // animation plays.
            if (self.currentStepIndex < self.TotalStepsCount()) self.StartSkeleton();
        },
        [judged](DecisionsLevelBase& self) {
            // Runs shortly before the animation ends, so the mark is up before the buttons scale
            // down.
            if (judged) self.MarkSelectedButton();
        });
}

void DecisionsLevelBase::MarkSelectedButton() {
    if (_currentSelectedDecisionButton && containerData_) {
        _currentSelectedDecisionButton->SetCheckMark(containerData_->decisionButtonsScriptableData);
    }
}

void DecisionsLevelBase::OnSequenceSkeletonCompleted() {
    ScaleDownButtons(0.25f);
    TryIncrementCurrentStep(_currentDecisionResultType);
}

void DecisionsLevelBase::TryIncrementCurrentStep(DecisionResultType resultType) {
    if (resultType == DecisionResultType::False) {
        if (const auto manager = DecisionLevelsManager()) StartRoutine(manager->CRCreateFailPanel());
        return;
    }
    StartRoutine(CRContinueToNextStep());
}

engine::Routine DecisionsLevelBase::CRContinueToNextStep() {
    ++currentStepIndex;
    if (currentStepIndex < TotalStepsCount()) {
        InitializeStep(currentStepIndex);
        // The next start animation is not begun here but by the success callback in
        // PlaySuccessSkeleton.
        co_return;
    }
    const auto manager = DecisionLevelsManager();
    if (manager) {
        // Saved before the 1.5 s wait, so the save does not depend on the level still being there
        // when the wait ends.
        manager->SaveLevelData();
        manager->latestStepIndex = 0;
    }
    PlayCompleteParticle();
    co_await engine::WaitSeconds(1.5);
    if (manager) manager->CreateWinPanel();
}

void DecisionsLevelBase::GiveSecondChange() {
    ScaleDownButtons(0.f);
    // Clears the failed pick's False so that it cannot carry over into the replay. InitializeStep
    // is not called, so the skin and prompt stay as they are.
    _currentDecisionResultType = DecisionResultType::True;
    StartSkeleton();
    if (progressBar) progressBar->ResetMarkSprite();
}

void DecisionsLevelBase::WinStep() {
    if (progressBar) progressBar->SetMarkSprite(true);
}

void DecisionsLevelBase::FailStep() {
    if (progressBar) progressBar->SetMarkSprite(false);
}

void DecisionsLevelBase::ActivateMechanic() {
    if (const auto& root = GameManager::Instance) root->ControlLevelMechanicInteraction(true);
}

void DecisionsLevelBase::DeactivateMechanic() {
    if (const auto& root = GameManager::Instance) root->ControlLevelMechanicInteraction(false);
}

void DecisionsLevelBase::PlayCompleteParticle() {
    if (completeParticle) completeParticle->SetActive(true);
}

bool DecisionsLevelBase::ApplySkin(const std::string& skinName) {
    if (!skeleton || skeleton->Data().skins.empty()) {
        engine::EngineLog::Error("Skeleton data asset is not assigned.");
        return false;
    }
    skeleton->SetSkin(skinName);
    // Follows SetSkin so that the slots take their setup attachments from the new skin and do not
    // keep parts of the old one.
    skeleton->SetSlotsToSetupPose();
    return true;
}

// Indices count from 0, but names and saved numbers from 1: i = 1 puts on "Skin02" and saves 2,
// and i = -1 puts on "Skin00" and saves 0. Nothing is saved when the skin could not be applied.
void DecisionsLevelBase::TrySetSkin(int i) {
    if (!ApplySkin("Skin0" + std::to_string(i + 1))) return;
    if (const auto manager = DecisionLevelsManager()) manager->SaveSkinData(i + 1);
}

// Does not save, so the player's own choice is still there for a later step that asks for the
// current skin.
void DecisionsLevelBase::TrySetSkinWithStringID(const std::string& skinName) {
    ApplySkin(skinName);
}

void DecisionsLevelBase::TrySetSkinOnStepStart() {
    switch (currentStep_.skinManipulationType) {
    case SkinManipulationType::None:
        engine::EngineLog::Warning("none");
        break;
    case SkinManipulationType::Current: {
        const auto manager = DecisionLevelsManager();
        // Takes off the 1 that TrySetSkin adds: a saved 3 becomes 2, then "Skin03", and is saved
        // as 3 again. Without a manager the default skin is used.
        TrySetSkin((manager ? manager->SavedSkinDataIndex() : 0) - 1);
        engine::EngineLog::Warning("current");
        break;
    }
    case SkinManipulationType::Customize:
        TrySetSkinWithStringID(currentStep_.skinNameToUse);
        break;
    }
}

engine::Routine DecisionsLevelBase::AppearSkinCompleteButtons() {
    ScaleDownButtons(0.25f);
    // Longer than the 0.25 s shrink, so the picture buttons are gone before the confirm and return
    // buttons grow.
    co_await engine::WaitSeconds(0.4);
    if (skinCompleteButtonHandler) skinCompleteButtonHandler->ScaleUp();
}

// Undoes AppearSkinCompleteButtons: the confirm and return buttons shrink first, then the picture
// buttons that are still active grow back and can be clicked again.
engine::Routine DecisionsLevelBase::DisappearSkinCompleteButtons() {
    if (skinCompleteButtonHandler) skinCompleteButtonHandler->ScaleDown();
    co_await engine::WaitSeconds(0.3);
    for (const auto& button : decisionButtons) {
        if (!button || !button->GetSceneObject()->ActiveSelf()) continue;
        button->ScaleUp();
        button->SetIsClicked(false);
    }
    // PerformDecisionResult cleared this at the pick; it is set last, once the buttons have been
    // unlocked.
    buttonsReady_ = true;
}

} // namespace game
