/*
 * Decides at a level transition whether a promotion card is due, then places, reveals and closes
 * it. `Initialize` loads the card out of sight, and `PopulateView` matches the rules against the
 * current level and brings it up. Visibility has two independent parts: the transform scale and
 * the handler's canvas group, and the card shows only when both are on. With automatic next level,
 * a shown card also blocks the level until `CloseCard` gives interaction back.
 */
#include "game/services/crosspromo/CrossPromoManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ButtonClickBinding.h"
#include "framework/core/TWUtility.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/data/FernvaleConfig.h"
#include "game/levels/LevelManager.h"

#include <algorithm>

namespace game {

QUIMBLY_REGISTER_COMPONENT(CrossPromoManager);

// The game manager is dereferenced without a check and must not be null. The card is loaded while
// its scale and alpha are both zero. The scale then returns to one, but the alpha stays zero until
// `PopulateView` activates the card.
void CrossPromoManager::Initialize(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    if (!crossPromoSettings) crossPromoSettings = framework::TWUtility::LoadConfig<CrossPromoSettings>();
    FernvaleConfig = gameManager->FernvaleConfig();
    gameplayCanvas = gameManager->GameplayCanvas();
    EnableCrossPromoCard(false);
    ActivateCrossPromoCard(false);
    LoadCrossPromo();
    EnableCrossPromoCard(true);
    if (crossPromoCard) crossPromoCard->SetPromoMap(CrossPromoSettings::GetPinnedPromoID());
    // Without automatic next level nothing is subscribed here, so `PopulateView` has to be called
    // from elsewhere and the close button stays unbound.
    if (!AutoNextLevel()) return;
    if (EventManager) {
        levelTransition_ = EventManager->OnLevelTransitionCompleted.Subscribe(
            WeakAction(*this, &CrossPromoManager::PopulateView));
    }
    if (crossPromoHandler)
        engine::BindButtonClick(crossPromoHandler->CloseButton(), closeClick_, *this,
                                &CrossPromoManager::CloseCard, true);
}

bool CrossPromoManager::AutoNextLevel() const { return FernvaleConfig && FernvaleConfig->autoNextLevel; }

void CrossPromoManager::PopulateView() {
    const auto rules = crossPromoSettings ? crossPromoSettings->CrossPromoDataList()
                                          : std::vector<LiveOps::CrossPromoData>{};
    // Returns the card to full scale but inactive, so each early return below leaves it invisible.
    EnableCrossPromoCard(false);
    EnableCrossPromoCard(true);
    ActivateCrossPromoCard(false);

    const auto levels = GameManager::LevelsOf(GameManager);
    if (!levels || levels->currentLevelMode == LevelMode::Special) return;
    // Rules count levels from 1 and the level index counts from 0, so a `displayIndex` of 5
    // matches index 4. If several rules name the same level, the first one wins.
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const auto& candidate) {
        return candidate.displayIndex - 1 == levels->CurrentLevelIndex();
    });
    if (rule == rules.end()) return;

    SetVideo(*rule);
    // With automatic next level a rule is shown once per level number in this manager's lifetime.
    // In the other mode `shownList_` is neither consulted nor filled, so the card can return.
    if (AutoNextLevel() &&
        std::any_of(shownList_.begin(), shownList_.end(),
                    [&](const auto& shown) { return shown.levelIndex == rule->displayIndex; }))
        return;
    // Hidden for each new card; `ApplyCloseBehaviour` turns it back on for card type 0.
    SetCloseButtonActive(false);
    PlaceCard(*rule);

    ActivateCrossPromoCard(true);
    if (crossPromoCard) {
        const auto transform = crossPromoCard->GetTransform();
        // Must be read after `PlaceCard`, which sets the target size of 1 or 0.5, and before the
        // scale is zeroed for the tween. With the delay and duration of 0.35 seconds each, the
        // card reaches that size after 0.7 seconds.
        const engine::Vector3 scale = transform->LocalScale();
        transform->SetLocalScale(engine::Vector3{});
        scaleIn_.Kill();
        scaleIn_ = engine::Tween::Scale(transform, scale, kScaleInSeconds)
                       .SetEase(engine::EaseType::OutBack)
                       .SetDelay(kScaleInDelay);
    }

    if (AutoNextLevel()) {
        shownList_.push_back({rule->displayIndex, true});
        ApplyCloseBehaviour(rule->cardType);
        SetLevelInteraction(false);
    }
    engine::BindButtonClick(crossPromoClickableBackground, backgroundClick_, *this,
                            &CrossPromoManager::CloseCard, true);
}

void CrossPromoManager::SetVideo(const LiveOps::CrossPromoData& rule) {
    if (crossPromoCard) crossPromoCard->SetPlayVideo(rule.isVideo);
    if (crossPromoHandler && crossPromoHandler->VideoPlayer())
        crossPromoHandler->VideoPlayer()->SetDirectAudioVolume(0, rule.volumeAmount);
}

// The local scale, rotation and position are set after the parent changes, so they are relative to
// the new frame. If the card type has no frame, the card keeps its parent and is still reset. Type
// 0 gets full size, any other type half size.
void CrossPromoManager::PlaceCard(const LiveOps::CrossPromoData& rule) {
    if (!crossPromoCard) return;
    const auto object = crossPromoCard->GetSceneObject();
    object->SetActive(false);
    EnableCrossPromoCard(false);
    object->SetActive(true);
    EnableCrossPromoCard(true);
    if (!crossPromoHandler) return;
    const auto transform = crossPromoCard->GetTransform();
    if (const auto frame = crossPromoHandler->GetCardReference(rule.cardType))
        transform->SetParent(frame->GetTransform(), false);
    const float scale = rule.cardType == 0 ? 1.f : kMiniCardScale;
    transform->SetLocalScale({scale, scale, scale});
    transform->SetLocalEulerAngles(engine::Vector3{});
    transform->SetLocalPosition(engine::Vector3{});
    crossPromoHandler->LocalizeCrossPromoTexts();
}

// Type 0 shows the close button and uses the half-page duration; type 1 has no button and uses the
// mini duration. Other types get neither, leaving the background tap. A duration of zero or less
// means no timer. The time includes the scale-in, so 5 seconds leaves about 4.3 at full size.
void CrossPromoManager::ApplyCloseBehaviour(int cardType) {
    if (!crossPromoSettings || (cardType != 0 && cardType != 1)) return;
    const float duration = cardType == 1 ? crossPromoSettings->miniCrossPromoCloseDuration
                                         : crossPromoSettings->halfPageCrossPromoCloseDuration;
    if (cardType == 0) SetCloseButtonActive(true);
    if (duration <= 0.f) return;
    Delay(WeakAction(*this,
                     [](CrossPromoManager& self) {
                         self.SetCloseButtonActive(false);
                         self.CloseCard();
                     }),
          duration);
}

void CrossPromoManager::SetCloseButtonActive(bool isActive) {
    if (crossPromoHandler && crossPromoHandler->CloseButton())
        crossPromoHandler->CloseButton()->GetSceneObject()->SetActive(isActive);
}

void CrossPromoManager::CloseCard() {
    EnableCrossPromoCard(false);
    ActivateCrossPromoCard(false);
    SetLevelInteraction(true);
}

void CrossPromoManager::SetLevelInteraction(bool isActive) {
    if (gameplayCanvas) gameplayCanvas->SetEnabled(isActive);
    if (GameManager) GameManager->ControlDrawMechanicsInteraction(isActive);
}

// Without a card this logs an error and leaves the background image as it was.
void CrossPromoManager::ActivateCrossPromoCard(bool isActive) {
    if (!crossPromoCard) {
        engine::EngineLog::Error("CrossPromoCard is null");
        return;
    }
    if (crossPromoBg) crossPromoBg->SetEnabled(isActive);
    if (!crossPromoHandler) return;
    crossPromoHandler->ControlCanvasGroup(isActive ? 1.f : 0.f);
    crossPromoHandler->ControlCanvasGroupInteraction(isActive);
}

// Hides by scale alone, so the card's object stays active and can load while unseen.
void CrossPromoManager::EnableCrossPromoCard(bool isEnabled) {
    if (!crossPromoCard) return;
    crossPromoCard->GetTransform()->SetLocalScale(isEnabled ? engine::Vector3::One()
                                                            : engine::Vector3{});
}

void CrossPromoManager::LoadCrossPromo() {
    if (crossPromoCard) crossPromoCard->Load();
}

void CrossPromoManager::ActivateCrossPromoFade() {
    if (crossPromoBg) crossPromoBg->SetAlpha(1.f);
}

// The tween is killed first because it drives the card's transform. The subscription and both
// click bindings call back into this object, so they are released before the base class is torn
// down.
void CrossPromoManager::OnDestroy() {
    scaleIn_.Kill();
    if (EventManager) EventManager->OnLevelTransitionCompleted.Unsubscribe(levelTransition_);
    if (crossPromoHandler)
        engine::BindButtonClick(crossPromoHandler->CloseButton(), closeClick_, *this,
                                &CrossPromoManager::CloseCard, false);
    engine::BindButtonClick(crossPromoClickableBackground, backgroundClick_, *this,
                            &CrossPromoManager::CloseCard, false);
    CustomBehaviour::OnDestroy();
}

} // namespace game
