/*
 * Shows the offer card for one special-level chapter. InitializePanel wires the buttons and
 * subscribes to the event hub; the show event then leads to PreparePopUpAndShow, which stores the
 * chapter, fills the card, lays it out and shows it. Showing turns the gameplay canvas off and
 * HidePanel turns it on again, so hiding must go through this override. The remote offer type
 * picks the layout: the free type chooses between play and unlock, the others only take the play
 * button away.
 */
#include "game/features/specials/PopupPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelViews.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PopupPanel);

void PopupPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    const auto manager =
        gameManager ? gameManager->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    const auto wire = [&gameManager](const engine::Ref<CustomButton>& button,
                                     std::function<void()> onClick) {
        if (button) button->Initialize(gameManager, std::move(onClick), true);
    };
    wire(closeButton, WeakAction(*this, &PopupPanel::HidePanel));
    // Play and unlock call straight into the manager, so without one they stay unwired while the
    // close button still gets its handler.
    if (manager) {
        wire(playButton, WeakAction(*manager, &SpecialLevelsManager::OpenSpecialChapterLevel));
        wire(unlockButton, WeakAction(*manager, &SpecialLevelsManager::UnlockSpecialLevelChapter));
    }
    if (NoThanksLcl) NoThanksLcl->InitializeForLocalization(gameManager, "NO_THANKS");
    // Dropping the old subscriptions first keeps a second InitializePanel from running the
    // handlers twice per event.
    subscriptions_.clear();
    if (!EventManager) return;
    // Creating a level closes the popup, which also brings the gameplay canvas back.
    subscriptions_.emplace_back(EventManager->OnCreateLevel,
                                WeakAction(*this, &PopupPanel::HidePanel));
    subscriptions_.emplace_back(
        EventManager->OnShowPopupPanel,
        WeakHandler(*this,
                    [](PopupPanel& self, const std::shared_ptr<SpecialLevelChapter>& chapter) {
                        self.PreparePopUpAndShow(chapter);
                    }));
}

void PopupPanel::HidePanel() {
    UIPanel::HidePanel();
    if (GameManager) GameManager->ControlGameplayCanvasActivation(true);
}

void PopupPanel::PreparePopUpAndShow(const std::shared_ptr<SpecialLevelChapter>& chapter) {
    if (!chapter) return;
    // Set before PreparePanel, which reads it for the unlock check and the info text.
    currentSpecialLevelChapter = chapter;
    SpecialLevelViews::ShowChapterOffer(GameManager, chapter, chapterPromptText, chapterImage,
                                        chapterDifficultyLabel, chapterDifficultyText,
                                        UnlockNowLcl, videoImg);
    PreparePanel();
    ShowPanel();
    if (GameManager) GameManager->ControlGameplayCanvasActivation(false);
}

void PopupPanel::PreparePanel() {
    if (SpecialRemote_AB::Instance()->SpecialRemoteType != SpecialRemoteType::Free) {
        // The return below skips the lock image, unlock button and info text, so this method
        // leaves them as they are.
        SpecialLevelViews::SetShown(playButton, false);
        return;
    }
    if (unlockButton) {
        unlockButton->GetTransform()->SetPosition(engine::Vector3(0.f, kFreeUnlockButtonY, 0.f));
    }
    if (closeButton) {
        if (const auto text = closeButton->Text()) {
            // Without a translation the term itself is shown.
            text->SetText(LocalizationManagerFV::Translate("NO_THANKS").value_or("NO_THANKS"));
        }
        closeButton->GetTransform()->SetPosition(engine::Vector3(0.f, kFreeCloseButtonY, 0.f));
    }
    SetActiveButtons(CheckIsUnlockedSpecialChapter());
    if (infoText && infoText->GetSceneObject()) infoText->GetSceneObject()->SetActive(true);
    PrepareInfoText();
}

void PopupPanel::PrepareInfoText() {
    if (!currentSpecialLevelChapter) return;
    engine::EngineLog::Log("currentSpecialLevelChapter " +
                           currentSpecialLevelChapter->chapterPrompt);
    // Handed to the call below to be filled in, then used to pick the unlock level; without a
    // manager it stays 0.
    int lockedBefore = 0;
    if (GameManager && GameManager->SpecialLevelsManager) {
        GameManager->SpecialLevelsManager->CheckAndGetUnlockedChapterIndex(
            currentSpecialLevelChapter, lockedBefore);
    }
    const auto levels = GameManager::LevelsOf(GameManager);
    const int level = levels ? levels->GetSpecialChapterUnlockLevel(lockedBefore) : 0;
    if (infoText) {
        infoText->SetText(LocalizationManagerFV::Translate("UNLOCKS_AT").value_or("UNLOCKS_AT") +
                          " " + std::to_string(level));
    }
}

bool PopupPanel::CheckIsUnlockedSpecialChapter() const {
    const auto levels = GameManager::LevelsOf(GameManager);
    // On an offer level in the GameIn state the chapter counts as unlocked, without its stored
    // flag being read or written. Otherwise, or with either manager missing, the stored flag
    // decides, and having no chapter means locked.
    if (levels && levels->CheckIsSpecialChapterOfferLevel() && StreamingManager &&
        StreamingManager->GetGameState() == GameState::GameIn) {
        return true;
    }
    return currentSpecialLevelChapter && currentSpecialLevelChapter->IsUnlocked();
}

void PopupPanel::SetActiveButtons(bool isUnlocked) {
    SpecialLevelViews::SetShown(lockImage, !isUnlocked);
    SpecialLevelViews::SetShown(unlockButton, !isUnlocked);
    SpecialLevelViews::SetShown(playButton, isUnlocked);
}

void PopupPanel::SwitchBackground(bool isLong) {
    SpecialLevelViews::SetShown(longBackground, isLong);
    SpecialLevelViews::SetShown(shortBackground, !isLong);
}

void PopupPanel::OnDestroy() {
    // Subscriptions go first so that no hub event reaches the panel during teardown.
    subscriptions_.clear();
    currentSpecialLevelChapter.reset();
    UIPanel::OnDestroy();
}

} // namespace game
