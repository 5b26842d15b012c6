#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/features/decision/DecisionLevelStepsData.h"

#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class Image;
} // namespace engine

namespace game {

class DecisionsLevelBase;
struct DecisionButtonsScriptableData;

/// One picture button of a decision step. A `Rewarded` button asks the ad policy for a video
/// before its first pick on a step; every other tap is approved at once, once per step.
class DecisionButton : public engine::Component {
public:
    /// Shows the button as decision `i` of the level's current step.
    void Init(const engine::Ref<DecisionsLevelBase>& levelBase, int i);
    /// The button's press handler.
    void OnButtonClicked();
    /// Ignored when already clicked; else raises the level's pick and marks the button clicked.
    void ApproveClick();
    void SetCheckMark(const DecisionButtonsScriptableData& containerData);
    /// To scale 0 in `duration` (in-back); not interactable at once.
    void ScaleDown(float duration);
    void ScaleUp();
    /// Interactable or not; active also restores full opacity.
    void ControlCanvasGroup(bool active);
    /// The pick's visuals: the picked button grows, the others shrink and fade.
    void TryUpdateVisual(bool isSelectedButton);
    void SetIsClicked(bool isClicked) { _isClicked = isClicked; }
    void DisappearRewardedRelatedImages();

    const engine::Ref<engine::Button>& Button() const { return button; }
    DecisionResultType ResultType() const { return resultType; }
    int ButtonIndex() const { return buttonIndex_; }
    bool IsClicked() const { return _isClicked; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("canvasGroup", &DecisionButton::canvasGroup)
            .Add("button", &DecisionButton::button)
            .Add("iconImage", &DecisionButton::iconImage)
            .Add("checkImage", &DecisionButton::checkImage)
            .Add("checkBackgroundImage", &DecisionButton::checkBackgroundImage)
            .Add("shineImage", &DecisionButton::shineImage)
            .Add("rewardedImage", &DecisionButton::rewardedImage)
            .Add("rewardedSelectedBackground", &DecisionButton::rewardedSelectedBackground)
            .Add("resultType", &DecisionButton::resultType);
    }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> checkImage;
    engine::Ref<engine::Image> checkBackgroundImage;
    engine::Ref<engine::Image> shineImage;
    engine::Ref<engine::Image> rewardedImage;
    engine::Ref<engine::Image> rewardedSelectedBackground;
    DecisionResultType resultType = DecisionResultType::True;

protected:
    void OnDestroy() override;

private:
    void ActivateCheckImage(bool isActive);
    void ActivateRewardedRelatedImage(bool isActive);

    engine::Ref<DecisionsLevelBase> _levelBase;
    int buttonIndex_ = 0;
    bool _isClicked = false;
    bool _isClickedRewardedOnThisStep = false;
    engine::ScopedSubscription clickSubscription_;
    engine::Tween shine_;
};

} // namespace game
