#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/features/decision/DecisionLevelsContainerData.h"
#include "game/features/decision/StepData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class SceneObject;
class Skeleton;
} // namespace engine

namespace game {

class DecisionButton;
class DecisionLevelsManager;
class DecisionLevelsProgressBar;
class DecisionLevelsPromptHandler;
class SkinCompleteButtonHandler;

/// One running decision level: a step machine over the skeleton's START, IDLE and result
/// animations with a row of picture buttons.
///
/// A step plays START, then loops IDLE while its buttons show. A judged pick plays FAIL (the
/// manager's fail routine follows) or SUCCESS / REWARD (the next step, or the win panel after
/// the last). A skin step dresses the character and waits for the confirm or return buttons.
/// Animation ends arrive as real-time delayed calls that do nothing once the level is gone.
class DecisionsLevelBase : public engine::Component {
public:
    using ButtonRef = engine::Ref<DecisionButton>;

    /// Called once by the manager right after instantiation.
    virtual void Init(std::shared_ptr<game::DecisionLevelsContainerData> containerData,
                      int containerIndex, int levelIndex);
    /// The continue after a watched video: the same step again from its START.
    void GiveSecondChange();

    /// Skin "Skin0{i + 1}" on, saved as i + 1 (skipped for hub-entered levels).
    void TrySetSkin(int i);
    void TrySetSkinWithStringID(const std::string& skinName);
    void SetDefaultSkin() { TrySetSkin(-1); }
    void TrySetSkinOnStepStart();

    void StartSkeleton();
    void PlayFailSkeleton();
    void PlaySuccessSkeleton();
    void OnIdleStarted();
    void OnSequenceSkeletonCompleted();
    void InitializeStep(int stepIndex);
    void InitializeProgressBar(int stepIndex);
    void ActivateButtons();
    void ScaleDownButtons(float duration);
    void PerformDecisionResult(DecisionResultType decisionResultType, const ButtonRef& button);
    void ProcessResult(DecisionResultType decisionResultType, const ButtonRef& button);
    void TryIncrementCurrentStep(DecisionResultType resultType);
    engine::Routine CRContinueToNextStep();
    void WinStep();
    void FailStep();
    void ActivateMechanic();
    void DeactivateMechanic();
    void SetMainCameraToCanvas();
    engine::Routine AppearSkinCompleteButtons();
    engine::Routine DisappearSkinCompleteButtons();
    void PlayCompleteParticle();

    int CurrentStepIndex() const { return currentStepIndex; }
    void SetCurrentStepIndex(int index) { currentStepIndex = index; }
    void UpdateDecisionResultType(DecisionResultType resultType) {
        _currentDecisionResultType = resultType;
    }
    int TotalStepsCount() const {
        return static_cast<int>(decisionLevelsData_.decisionLevelStepsData.size());
    }
    const game::DecisionLevelsData& DecisionLevelsData() const { return decisionLevelsData_; }
    const std::shared_ptr<game::DecisionLevelsContainerData>& DecisionLevelsContainerData() const {
        return containerData_;
    }
    const DecisionLevelStepsData& CurrentDecisionLevelsStepData() const { return currentStep_; }
    DecisionLevelStepsData& CurrentDecisionLevelsStepData() { return currentStep_; }
    /// The composition root's manager; null outside the game scene.
    engine::Ref<game::DecisionLevelsManager> DecisionLevelsManager() const;
    const engine::Ref<engine::SceneObject>& GameplayHolder() const { return gameplayHolder; }
    const engine::Ref<engine::Canvas>& GetCanvas() const { return canvas; }
    /// Whether the step's buttons take a pick (its idle has started and no pick is in play).
    bool AreButtonsReady() const { return buttonsReady_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("gameplayHolder", &DecisionsLevelBase::gameplayHolder)
            .Add("canvas", &DecisionsLevelBase::canvas)
            .Add("progressBar", &DecisionsLevelBase::progressBar)
            .Add("promptHandler", &DecisionsLevelBase::promptHandler)
            .Add("decisionButtons", &DecisionsLevelBase::decisionButtons)
            .Add("skeleton", &DecisionsLevelBase::skeleton)
            .Add("completeParticle", &DecisionsLevelBase::completeParticle)
            .Add("skinCompleteButtonHandler", &DecisionsLevelBase::skinCompleteButtonHandler)
            .Add("stepDataList", &DecisionsLevelBase::stepDataList);
    }

    engine::Ref<engine::SceneObject> gameplayHolder;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<DecisionLevelsProgressBar> progressBar;
    engine::Ref<DecisionLevelsPromptHandler> promptHandler;
    std::vector<engine::Ref<DecisionButton>> decisionButtons;
    engine::Ref<engine::Skeleton> skeleton;
    /// The completion effect; playing it shows its object.
    engine::Ref<engine::SceneObject> completeParticle;
    engine::Ref<SkinCompleteButtonHandler> skinCompleteButtonHandler;
    std::vector<StepData> stepDataList;

    engine::Event<DecisionResultType, const ButtonRef&> OnDecisionButtonClicked;
    engine::Event<> OnSkinCompleteButtonClicked;
    engine::Event<> OnSkinReturnButtonClicked;
    /// The new step's prompt key.
    engine::Event<const std::string&> onStepChanged;
    /// The number of buttons shown.
    engine::Event<int> onIdleStarted;
    engine::Event<> onPerformDecisionResult;

protected:
    void OnDestroy() override;

private:
    engine::Routine CRInitializeButtons();
    /// The current step's animations; none past the list.
    const StepData* CurrentStepAnimations() const;
    /// `SkeletonTools::SwitchWithComplete` with actions that run only while this level lives.
    void PlayOnce(int animationIndex, std::function<void(DecisionsLevelBase&)> onComplete,
                  std::function<void(DecisionsLevelBase&)> onAlmostComplete = {});
    /// Puts the skin on; false, with an error logged, when the skeleton has no skins.
    bool ApplySkin(const std::string& skinName);
    /// The picked button's right or wrong mark.
    void MarkSelectedButton();

    std::shared_ptr<game::DecisionLevelsContainerData> containerData_;
    game::DecisionLevelsData decisionLevelsData_;
    DecisionLevelStepsData currentStep_;
    int currentStepIndex = 0;
    ButtonRef _currentSelectedDecisionButton;
    DecisionResultType _currentDecisionResultType = DecisionResultType::True;
    bool buttonsReady_ = false;
    std::vector<engine::ScopedSubscription> stepSubscriptions_;
};

/// The level template's component: a decision level with nothing added.
class DecisionsLevel : public DecisionsLevelBase {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DecisionsLevelBase::DescribeFields(fields);
    }
};

} // namespace game
