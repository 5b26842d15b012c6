#include "game/features/specials/SpecialLevelsOfferPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelUnlockTerms.h"
#include "game/features/specials/SpecialLevelsManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelsOfferPopup);

void SpecialLevelsOfferPopup::Initialize() {
    const auto root = Root();
    if (noThanksLcl) noThanksLcl->InitializeForLocalization(root, "NO_THANKS");
    if (closeButton)
        closeButton->Initialize(root, Bound(&SpecialLevelsOfferPopup::ClickExit), true);
}

void SpecialLevelsOfferPopup::ToggleEvents(bool isToggled) {
    PopupBase::ToggleEvents(isToggled);
    if (isToggled) {
        unlockClick_.Subscribe(unlockButton, Bound(&SpecialLevelsOfferPopup::UnlockLevel));
    } else {
        unlockClick_.Unsubscribe();
    }
}

void SpecialLevelsOfferPopup::PreparePopUpAndShow(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    _currentSpecialLevelChapter = chapter;
    const auto root = Root();
    const auto manager = root ? root->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    if (chapter) {
        if (chapterPromptText)
            chapterPromptText->SetText(SpecialLevelUnlockTerms::ChapterTitle(*chapter));
        if (chapterImage) chapterImage->SetSprite(chapter->thumbnailSprite);
        if (manager) {
            manager->CheckAndSetDifficultyLabel(chapterDifficultyLabel, chapterDifficultyText,
                                                chapter->difficultyLevel);
        }
    }
    if (manager) manager->SetCurrentSpecialChapter(chapter);
    const bool isFree = SpecialLevelUnlockTerms::IsUnlockFree(root);
    if (isFree && videoImg) {
        if (const auto badge = videoImg->GetSceneObject()) badge->SetActive(false);
    }
    if (unlockNowLcl) unlockNowLcl->SetText(Translate(SpecialLevelUnlockTerms::UnlockTerm(isFree)));
    if (root) root->ControlGameplayCanvasActivation(false);
}

void SpecialLevelsOfferPopup::UnlockLevel() {
    const auto root = Root();
    if (root && root->SpecialLevelsManager) root->SpecialLevelsManager->UnlockSpecialLevelChapter();
    ClickExit();
}

void SpecialLevelsOfferPopup::ClickExit() {
    if (const auto root = Root()) root->ControlGameplayCanvasActivation(true);
    RaiseHidePopup(PopupType::SpecialLevelsOffer);
}

} // namespace game
