/*
 * Drives one chapter's button in a chapter list. `PrepareButtonAtFirst` must come before
 * `Initialize`, because `Initialize` ends in `CheckAndUpdateButtonState`, which does nothing until
 * a chapter is set. From then on a completed chapter locks the button and shows the tick, while an
 * unlock or a purchase only hides the video badge. Purchases arrive through
 * `purchaseSubscription_`, which lives from `Initialize` to `OnDestroy`.
 */
#include "game/features/specials/SpecialLevelChapterButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelViews.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/services/iap/IAPManager.h"
#include "services/purchases/PurchaseInfo.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelChapterButton);

namespace special_level_chapter_button {
/// Seconds.
constexpr float kTickDelay = 0.4f;
// Also seconds: the growth starts once the delay has run, so the tick is at full size 0.65 s after
// the call.
constexpr float kTickGrowth = 0.25f;
} // namespace special_level_chapter_button

namespace slcb = special_level_chapter_button;

void SpecialLevelChapterButton::Initialize(const engine::Ref<game::GameManager>& gameManager,
                                           Action /*onClick*/, bool isActive) {
    // The base gets `InvokeButtonClick` as its press action. `onClick` is read at the moment of
    // the press, so the list may set or replace it before or after this call.
    CustomButton::Initialize(
        gameManager, WeakAction(*this, &SpecialLevelChapterButton::InvokeButtonClick), isActive);
    if (gameManager) SpecialLevelsManager = gameManager->SpecialLevelsManager;
    purchaseSubscription_ = engine::ScopedSubscription(
        services::Tradwin::Purchased(),
        WeakHandler(*this, [](SpecialLevelChapterButton& self, const services::PurchaseInfo& info,
                              bool notifyUser, bool isRenewal) {
            self.PurchaseCallBack(info, notifyUser, isRenewal);
        }));
    CheckAndUpdateButtonState();
}

void SpecialLevelChapterButton::PrepareButtonAtFirst(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    if (!chapter) return;
    if (chapterImage) chapterImage->SetSprite(chapter->thumbnailSprite);
    if (const auto object = GetSceneObject()) object->SetName(chapter->chapterPrompt + " Button");
    specialLevelChapter = chapter;
    // The badge is hidden only when the item is owned and the unlock bonus is at least 1; owning
    // the item with a bonus of 0 still shows it. On the offer panel the badge is left as the
    // template has it.
    if (!isOnOfferPanel) {
        const bool isFree = SpecialLevelViews::IsSpecialLevelsItemOwned(GameManager::Instance) &&
                            ChristmasEventManager::SpecialLevelUnlockBonus() >= 1;
        SpecialLevelViews::SetShown(videoImage, !isFree);
    }
    SpecialLevelViews::SetShown(checkOnImage, false);
}

void SpecialLevelChapterButton::CheckAndUpdateButtonState() {
    if (!specialLevelChapter) return;
    // Completion is tested first and returns early, so a completed chapter that is also unlocked
    // gets the tick, and its difficulty label is left untouched.
    if (specialLevelChapter->IsCompleted()) {
        SetButtonAsCompleted();
        return;
    }
    const auto& root = GameManager;
    const bool isUltraPackOwned =
        root && root->iapManager && root->iapManager->IsUltraPackProductPurchased();
    // Any one of the three is enough to hide the badge. When none holds, the badge stays as
    // `PrepareButtonAtFirst` left it, since this method never shows it.
    if (specialLevelChapter->IsUnlocked() || isUltraPackOwned ||
        SpecialLevelViews::IsUnlockFree(root)) {
        SetButtonAsOpened();
    }
    if (SpecialLevelsManager) {
        SpecialLevelsManager->CheckAndSetDifficultyLabel(difficultyLabel, difficultyLabelText,
                                                         specialLevelChapter->difficultyLevel);
    }
}

void SpecialLevelChapterButton::SetButtonAsCompleted() {
    SetInteractable(false);
    SpecialLevelViews::SetShown(videoImage, false);
    SpecialLevelViews::SetShown(checkOnImage, true);
}

void SpecialLevelChapterButton::SetButtonAsOpened() {
    SpecialLevelViews::SetShown(videoImage, false);
}

void SpecialLevelChapterButton::InvokeButtonClick() {
    // The action runs even when the button has no chapter and then receives a null pointer, so it
    // has to cope with that. The click report needs the chapter's prompt and is skipped without
    // one.
    if (onClick) onClick(specialLevelChapter);
    if (specialLevelChapter) {
        SpecialLevelViews::ReportClick(GameManager, "SpecialLevel_" +
                                                        specialLevelChapter->chapterPrompt +
                                                        "_OpenedByHomePage");
    }
}

void SpecialLevelChapterButton::SetButtonSelected(bool isSelected) {
    SpecialLevelViews::SetShown(selectImage, isSelected);
}

void SpecialLevelChapterButton::ScaleUpTween() {
    // The chapters are compared as pointers: the manager's current chapter must be the very object
    // this button was prepared with, not an equal copy.
    if (!checkOnImage || !SpecialLevelsManager ||
        SpecialLevelsManager->currentSpecialLevelChapter != specialLevelChapter) {
        return;
    }
    const auto tick = checkOnImage->GetTransform();
    // Set at once rather than by the tween, so the tick is not seen at full size during the delay.
    // `OutBack` carries the scale a little past 1 before it settles.
    tick->SetLocalScale(engine::Vector3(0.f, 0.f, 0.f));
    engine::Tween::Scale(tick, 1.f, slcb::kTickGrowth)
        .SetEase(engine::EaseType::OutBack)
        .SetDelay(slcb::kTickDelay);
}

void SpecialLevelChapterButton::PurchaseCallBack(const services::PurchaseInfo& info,
                                                 bool /*notifyUser*/, bool /*isRenewal*/) {
    const auto& root = GameManager;
    // Without a game manager or purchase manager this is false, and ownership of the
    // special-levels item alone decides. Other products leave the button as it is.
    const bool isUltraPack = root && root->iapManager &&
                             info.PurchasedProduct.id == root->iapManager->ultraPackProduct.id;
    if (isUltraPack || SpecialLevelViews::IsSpecialLevelsItemOwned(root)) SetButtonAsOpened();
}

void SpecialLevelChapterButton::OnDestroy() {
    // Disconnected first, so no purchase reaches a button whose chapter is already gone. Clearing
    // `onClick` also releases whatever the list's action had captured.
    purchaseSubscription_.Disconnect();
    specialLevelChapter.reset();
    onClick = nullptr;
    CustomButton::OnDestroy();
}

} // namespace game
