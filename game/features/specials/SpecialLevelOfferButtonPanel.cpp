/*
 * Drives the in-game button that offers a locked special chapter, with its notification dot and
 * one-time tutorial hand. InitializePanel wires the button and subscribes to the event hub; hub
 * events then show, hide or notify the panel, and a press in the popup mode passes the first
 * locked chapter to the streaming manager. The dot's consumed state is kept by the level manager
 * and the hand's shown state in stored preferences, so the panel holds neither itself.
 */
#include "game/features/specials/SpecialLevelOfferButtonPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/WeakAction.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelViews.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/order/ChapterOfferRemote_AB.h"
#include "game/services/remoteconfig/RemoteConfigManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelOfferButtonPanel);

void SpecialLevelOfferButtonPanel::InitializePanel(
    const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (specialChapterOfferButton) {
        specialChapterOfferButton->Initialize(
            gameManager, WeakAction(*this, &SpecialLevelOfferButtonPanel::OnClickOfferButton),
            true);
    }
    // Cleared first, so a repeated initialization replaces the subscriptions instead of adding a
    // second set that would run each handler twice.
    subscriptions_.clear();
    if (!EventManager) return;
    auto& hub = *EventManager;
    subscriptions_.emplace_back(
        hub.OnShowGameIn, WeakAction(*this, &SpecialLevelOfferButtonPanel::CheckAndShowPanel));
    subscriptions_.emplace_back(hub.OnShowHomePagePanel,
                                WeakAction(*this, &SpecialLevelOfferButtonPanel::HidePanel));
    subscriptions_.emplace_back(hub.OnNotificateSpecialOfferButton,
                                WeakHandler(*this, [](SpecialLevelOfferButtonPanel& self, bool on) {
                                    self.SetActiveNotification(on);
                                }));
}

void SpecialLevelOfferButtonPanel::ShowPanel() {
    const auto manager =
        GameManager ? GameManager->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    // Also covers an empty chapter list, which counts as all unlocked. A refused call leaves the
    // panel's present visibility alone; it does not hide it.
    if (manager && !manager->IsAllLevelsUnlocked()) UIPanel::ShowPanel();
}

void SpecialLevelOfferButtonPanel::CheckAndShowPanel() {
    // Comes before the mode check, so the hand is hidden in the other offer modes too.
    SetTutorialShown(false);
    const auto mode = SpecialRemote_AB::Instance()->SpecialRemoteType;
    if (mode != SpecialRemoteType::PopupIntersBlock && mode != SpecialRemoteType::Icon) return;
    const auto levels = GameManager::LevelsOf(GameManager);
    // Without a level manager the mode cannot be special, so the panel takes the ShowPanel path.
    if (levels && levels->currentLevelMode == LevelMode::Special) {
        HidePanel();
    } else {
        ShowPanel();
    }
}

void SpecialLevelOfferButtonPanel::SetActiveNotification(bool isOn) {
    const auto levels = GameManager::LevelsOf(GameManager);
    // Must run before SetShown below, which changes the very state IsDotShown reads. Example: with
    // the dot visible, a call with false stores 1 here, and a later call with true then finds it
    // consumed and keeps the dot hidden. Turning off a dot that was not visible consumes nothing.
    if (levels && IsDotShown() && !isOn)
        levels->SetIsThreeIndexedSpecialLevelNotificationConsumed(1);
    const bool isConsumed = levels && levels->IsThreeIndexedSpecialLevelNotificationConsumed() != 0;
    SpecialLevelViews::SetShown(notificationImage, isOn && !isConsumed);
    // The stored flag is written as soon as the hand is shown, so a later notification finds 1 and
    // skips it.
    if (RemoteConfigManager::IsNotificationTutorialActive() && isOn &&
        IsNotificationTutorialShown() == 0) {
        SetTutorialShown(true);
        SetIsNotificationTutorialShown(1);
    }
}

void SpecialLevelOfferButtonPanel::OnClickOfferButton() {
    const auto manager =
        GameManager ? GameManager->SpecialLevelsManager : engine::Ref<SpecialLevelsManager>();
    std::shared_ptr<SpecialLevelChapter> chapter;
    // The lookup fills `chapter` only when the mode matches and a manager exists; in the icon mode
    // a press does nothing but report the click.
    if (SpecialRemote_AB::Instance()->SpecialRemoteType == SpecialRemoteType::PopupIntersBlock &&
        manager && manager->CheckAndGetNextSpecialChapterLevel(chapter)) {
        StreamingManager->ShowPopUpPanel(chapter);
        SetActiveNotification(false);
        SetTutorialShown(false);
    }
    SpecialLevelViews::ReportClick(GameManager, "SpecialLevelButtonClick");
}

int SpecialLevelOfferButtonPanel::IsNotificationTutorialShown() {
    return engine::StoredPreferences::GetInt(kTutorialShownKey, 0);
}

void SpecialLevelOfferButtonPanel::SetIsNotificationTutorialShown(int value) {
    engine::StoredPreferences::SetInt(kTutorialShownKey, value);
}

void SpecialLevelOfferButtonPanel::SetTutorialShown(bool isShown) {
    if (_tutorialObject) _tutorialObject->SetActive(isShown);
}

// Asks the scene object's own active flag, so a missing image or object counts as not shown.
bool SpecialLevelOfferButtonPanel::IsDotShown() const {
    return notificationImage && notificationImage->GetSceneObject() &&
           notificationImage->GetSceneObject()->ActiveSelf();
}

void SpecialLevelOfferButtonPanel::OnDestroy() {
    subscriptions_.clear();
    UIPanel::OnDestroy();
}

} // namespace game
