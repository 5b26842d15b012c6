#include "game/features/decision/DecisionButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/tools/GenericTools.h"
#include "game/features/decision/DecisionLevelsEffects.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionsLevelBase.h"
#include "game/services/ads/AdManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionButton);

void DecisionButton::Init(const engine::Ref<DecisionsLevelBase>& levelBase, int i) {
    GetSceneObject()->SetActive(true);
    _levelBase = levelBase;
    const auto& decisions = levelBase->CurrentDecisionLevelsStepData().decisionData;
    if (i >= 0 && i < static_cast<int>(decisions.size())) {
        if (iconImage) {
            iconImage->SetSprite(decisions[i].buttonSprite);
            iconImage->SetNativeSize();
        }
        resultType = decisions[i].resultType;
    }
    buttonIndex_ = i;
    _isClicked = false;
    if (button) {
        clickSubscription_ = engine::ScopedSubscription(
            button->Clicked(), WeakAction(*this, &DecisionButton::OnButtonClicked));
    }
    ActivateCheckImage(false);
    GetTransform()->SetLocalScale(engine::Vector3{});
    ScaleUp();
    const bool rewarded = resultType == DecisionResultType::Rewarded;
    ActivateRewardedRelatedImage(rewarded);
    shine_.Kill();
    if (rewarded && shineImage) shine_ = DecisionLevelsEffects::StartShine(shineImage->GetTransform());
    _isClickedRewardedOnThisStep = false;
}

void DecisionButton::OnDestroy() {
    clickSubscription_.Disconnect();
    _levelBase.Reset();
    shine_.Kill();
}

void DecisionButton::OnButtonClicked() {
    if (resultType != DecisionResultType::Rewarded || _isClickedRewardedOnThisStep) {
        ApproveClick();
        return;
    }
    const auto& root = GameManager::Instance;
    if (!root || !root->AdManager) return;
    root->AdManager->ShowRewardedVideo(
        WeakAction(*this,
                   [](DecisionButton& self) {
                       self._isClickedRewardedOnThisStep = true;
                       self.ApproveClick();
                       self.DisappearRewardedRelatedImages();
                       if (const auto manager = self._levelBase
                                                    ? self._levelBase->DecisionLevelsManager()
                                                    : engine::Ref<DecisionLevelsManager>()) {
                           manager->OnSendRewardedClickEvent.Raise("AnimalLevelSkinRewardedClick");
                       }
                   }),
        [] { engine::EngineLog::Warning("Rewarded is rejected"); }, "AnimalLevelSkinRewardedClick");
}

void DecisionButton::ApproveClick() {
    if (_isClicked || !_levelBase) return;
    _levelBase->OnDecisionButtonClicked.Raise(resultType, Self<DecisionButton>());
    _isClicked = true;
}

void DecisionButton::SetCheckMark(const DecisionButtonsScriptableData& containerData) {
    const bool correct = resultType != DecisionResultType::False;
    if (checkImage) {
        checkImage->SetSprite(correct ? containerData.correctMarkVisual
                                      : containerData.wrongMarkVisual);
    }
    if (checkBackgroundImage) {
        checkBackgroundImage->SetSprite(correct ? containerData.correctMarkBackgroundVisual
                                                : containerData.wrongMarkBackgroundVisual);
    }
    ActivateCheckImage(true);
    DecisionLevelsEffects::Pulse(GetTransform(), 0.1f, 0.25f, engine::EaseType::Linear);
}

void DecisionButton::ScaleDown(float duration) {
    ControlCanvasGroup(false);
    if (duration <= 0.f) {
        GetTransform()->SetLocalScale(engine::Vector3{});
        return;
    }
    engine::Tween::Scale(GetTransform(), 0.f, duration).SetEase(engine::EaseType::InBack);
}

void DecisionButton::ScaleUp() {
    engine::Tween::Scale(GetTransform(), 1.f, 0.25f).SetEase(engine::EaseType::OutBack);
    ControlCanvasGroup(true);
}

void DecisionButton::ControlCanvasGroup(bool active) {
    if (!canvasGroup) return;
    canvasGroup->SetInteractable(active);
    if (active) canvasGroup->SetAlpha(1.f);
}

void DecisionButton::TryUpdateVisual(bool isSelectedButton) {
    const float change = isSelectedButton ? 0.15f : -0.15f;
    const auto scale = GetTransform()->LocalScale();
    engine::Tween::Scale(GetTransform(),
                         {scale.x + change * scale.x, scale.y + change * scale.y, scale.z}, 0.3f)
        .SetEase(isSelectedButton ? engine::EaseType::OutBack : engine::EaseType::Linear);
    if (!isSelectedButton && canvasGroup) engine::FadeTo(canvasGroup, 0.4f, 0.3f);
}

void DecisionButton::ActivateCheckImage(bool isActive) {
    GenericTools::SetActive(checkImage, isActive);
    GenericTools::SetActive(checkBackgroundImage, isActive);
}

void DecisionButton::ActivateRewardedRelatedImage(bool isActive) {
    GenericTools::SetActive(rewardedImage, isActive);
    GenericTools::SetActive(shineImage, isActive);
    GenericTools::SetActive(rewardedSelectedBackground, isActive);
}

void DecisionButton::DisappearRewardedRelatedImages() {
    shine_.Kill();
    ActivateRewardedRelatedImage(false);
}

} // namespace game
