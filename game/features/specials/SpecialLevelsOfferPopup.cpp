/*
 * Presents one chapter as an offer and keeps the gameplay canvas off while it is up.
 * `PreparePopUpAndShow` stores the chapter, fills the widgets and switches the canvas off. Both
 * the unlock and the close button end in `ClickExit`, which switches the canvas on again and
 * raises the hide request.
 */
#include "game/features/specials/SpecialLevelsOfferPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelViews.h"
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
        // Bound only while events are toggled on, unlike the close button, which `Initialize`
        // binds once.
        unlockClick_.Subscribe(unlockButton, Bound(&SpecialLevelsOfferPopup::UnlockLevel));
    } else {
        unlockClick_.Unsubscribe();
    }
}

void SpecialLevelsOfferPopup::PreparePopUpAndShow(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    _currentSpecialLevelChapter = chapter;
    const auto root = Root();
    SpecialLevelViews::ShowChapterOffer(root, chapter, chapterPromptText, chapterImage,
                                        chapterDifficultyLabel, chapterDifficultyText,
                                        unlockNowLcl, videoImg);
    if (root) root->ControlGameplayCanvasActivation(false);
}

void SpecialLevelsOfferPopup::UnlockLevel() {
    const auto root = Root();
    if (root && root->SpecialLevelsManager) root->SpecialLevelsManager->UnlockSpecialLevelChapter();
    // Runs even when the root or its manager is missing, so a press still raises the hide request.
    ClickExit();
}

void SpecialLevelsOfferPopup::ClickExit() {
    // A missing root skips only the canvas step; the popup is asked to hide either way.
    if (const auto root = Root()) root->ControlGameplayCanvasActivation(true);
    RaiseHidePopup(PopupType::SpecialLevelsOffer);
}

} // namespace game
