/*
 * Shows one option's icon and ends the bubble either by shrinking it away or by sending its icon
 * to a tab. Initialize stores the side and the shared data first, because SetBubbleData reads
 * both. In MoveToTab the icon is detached before ScaleDown destroys the bubble, and the flight's
 * callbacks work on captured copies, so they don't need the bubble any more.
 */
#include "game/features/leftorright/BubbleController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/tools/GenericTools.h"
#include "game/features/leftorright/LeftOrRightSelectionContainer.h"
#include "game/services/settings/SettingsPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(BubbleController);

namespace BubbleControllerDetail {

constexpr float kShownScale = 0.9f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kDropUnits = 50.f;
constexpr float kJumpPower = -1.5f;
constexpr float kJumpSeconds = 0.5f;

} // namespace BubbleControllerDetail

void BubbleController::Initialize(std::shared_ptr<LeftOrRightSelectionContainer> tabData, bool isLeft,
                                  int dataIndex) {
    _isLeft = isLeft;
    _tabData = std::move(tabData);
    SetBubbleData(dataIndex);
    ScaleUp();
    // No data or no such record counts as not rewarded: the badge is hidden and the sprite stays
    // as it was.
    const auto* record = _tabData ? _tabData->Record(dataIndex) : nullptr;
    const bool rewarded =
        record && record->selectionContents.Side(isLeft).contentType == ContentType::Rewarded;
    GenericTools::SetActive(rewardedIconRenderer, rewarded);
}

void BubbleController::SetBubbleData(int index) {
    const auto* record = _tabData ? _tabData->Record(index) : nullptr;
    if (!record || !iconRenderer) return;
    iconRenderer->SetSprite(record->selectionContents.Side(_isLeft).sprite);
}

void BubbleController::ScaleUp() {
    GetTransform()->SetLocalScale(engine::Vector3{});
    // OutBack overshoots, so the bubble grows slightly past 0.9 before it settles there.
    engine::Tween::Scale(GetTransform(), BubbleControllerDetail::kShownScale, BubbleControllerDetail::kScaleSeconds)
        .SetEase(engine::EaseType::OutBack)
        .OnComplete([] { SettingsPanel::TryVibrate(services::VibrationType::Light); });
}

void BubbleController::ScaleDown() {
    auto self = GetSceneObject();
    engine::Tween::Scale(GetTransform(), 0.f, BubbleControllerDetail::kScaleSeconds)
        .SetEase(engine::EaseType::InOutSine)
        .OnComplete([self] {
            // The object may have been destroyed by other means during the 0.3 s.
            if (self) engine::Destroy(self);
        });
}

void BubbleController::ReleaseIcon() {
    // Children go with their parent when it is destroyed, so the icon and the burst must leave the
    // bubble before ScaleDown ends.
    if (iconRenderer) iconRenderer->GetTransform()->SetParent({});
    if (bubbleParticle) {
        bubbleParticle->GetTransform()->SetParent({});
        bubbleParticle->SetActive(true);
    }
}

void BubbleController::MoveToTab(engine::Vector3 target, std::function<void()> onCompleteCallback) {
    GenericTools::SetActive(rewardedIconRenderer, false);
    const auto icon = iconRenderer;
    ReleaseIcon();
    ScaleDown();
    if (!icon) {
        // With no icon to fly, the callback runs at once, so a caller waiting for the landing
        // still goes on.
        if (onCompleteCallback) onCompleteCallback();
        return;
    }
    const auto iconTransform = icon->GetTransform();
    // Copied because the jump starts after 0.3 s, when the shrinking bubble is being destroyed and
    // its member can't be read.
    const float scale = minScale;
    // Relative to the icon's present height. The drop takes 0.3 s and the jump 0.5 s, so the
    // callback comes about 0.8 s after the call.
    engine::Tween::MoveLocal(iconTransform, engine::VectorAxis::Y, -BubbleControllerDetail::kDropUnits,
                             BubbleControllerDetail::kScaleSeconds)
        .SetRelative()
        .SetEase(engine::EaseType::InOutQuad)
        .OnComplete([iconTransform, target, scale, done = std::move(onCompleteCallback)] {
            if (!iconTransform) return;
            // Read only now, so the jump starts from where the drop ended.
            const auto start = iconTransform->Position();
            // One jump: the straight way to the tab, bent by the jump power at its middle.
            engine::Tween::Value(0.f, 1.f, BubbleControllerDetail::kJumpSeconds,
                                 [iconTransform, start, target](float t) {
                                     if (!iconTransform) return;
                                     auto at = start + (target - start) * t;
                                     // The factor 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so
                                     // the path meets start and target exactly. The bend is -1.5
                                     // at the middle and -1.125 at t = 0.25; being negative, it
                                     // dips below the straight line.
                                     at.y += BubbleControllerDetail::kJumpPower * 4.f * t * (1.f - t);
                                     iconTransform->SetPosition(at);
                                 })
                .SetEase(engine::EaseType::InOutQuad)
                .SetTarget(iconTransform)
                .OnComplete(done);
            // Runs beside the jump for the same 0.5 s, so the icon reaches its final scale as it
            // lands.
            engine::Tween::Scale(iconTransform, scale, BubbleControllerDetail::kJumpSeconds)
                .SetEase(engine::EaseType::Linear);
        });
}

} // namespace game
