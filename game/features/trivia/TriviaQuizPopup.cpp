/*
 * Presents the trivia offer of the current level and leads the player on to the special-levels
 * hub. Initialize fills in the picture and title, announces the popup through the manager and
 * switches the level's mechanics off. ClickExit switches them on again before closing, while
 * OpenQuizPanel closes the offer without touching them.
 */
#include "game/features/trivia/TriviaQuizPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/popups/PopupManager.h"
#include "game/core/tools/StringTools.h"
#include "game/features/hub/SpecialLevelsPopup.h"
#include "game/features/trivia/TextHandler.h"
#include "game/features/trivia/TriviaQuizDataAsset.h"
#include "game/features/trivia/TriviaQuizManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TriviaQuizPopup);

void TriviaQuizPopup::Initialize() {
    PopupBase::Initialize();
    GetCurrentLevelData();
    if (descriptionTextHandler) descriptionTextHandler->SetMinMaxForLegacy();
    const auto root = Root();
    if (root && root->TriviaQuizManager) {
        root->TriviaQuizManager->OnQuizPopupAppeared.Raise();
        root->TriviaQuizManager->ControlMechanics(false);
    }
}

// Besides returning the entry, this fills the picture and title, which is why Initialize calls it
// and ignores the result. The first entry with a matching popupTargetLevel wins: with targets 5,
// 12 and 20 at level 12, it is the second. An entry whose chapter asset is not found is still
// returned, but the popup's picture and title stay unchanged.
std::optional<LevelData> TriviaQuizPopup::GetCurrentLevelData() {
    const auto root = Root();
    if (!root || !root->TriviaQuizManager) return std::nullopt;
    const auto& config = *root->TriviaQuizManager->TriviaQuizLevelConfig();
    const int level = TriviaQuizManager::CurrentLevelNumber();
    for (const auto& entry : config.LevelData()) {
        if (entry.popupTargetLevel != level) continue;
        if (const auto chapter = config.FindChapterAsset(entry.dataID)) {
            if (frameImage) frameImage->SetSprite(chapter->Thumbnail(0));
            if (headerTextHandler) {
                headerTextHandler->SetText(
                    StringTools::ToUpper(Translate(chapter->localizedTitle)));
            }
        }
        return entry;
    }
    return std::nullopt;
}

void TriviaQuizPopup::ToggleEvents(bool isToggled) {
    PopupBase::ToggleEvents(isToggled);
    // Unsubscribing first keeps one click from running OpenQuizPanel twice after a repeated call
    // with true.
    continueClick_.Unsubscribe();
    if (isToggled) continueClick_.Subscribe(continueButton, Bound(&TriviaQuizPopup::OpenQuizPanel));
}

void TriviaQuizPopup::OpenQuizPanel() {
    TriviaQuizManager::TryVibrate(services::VibrationType::Medium);
    RaiseShowPopup(PopupType::SpecialLevels);
    RaiseHidePopup(PopupType::TriviaQuizOfferPopup);
    const auto root = Root();
    // The show request may not have opened the hub, so this is checked before the hub is fetched;
    // the offer has been told to close either way.
    if (!root || !root->popupManager || !root->popupManager->IsOpen(PopupType::SpecialLevels)) return;
    if (const auto hub = root->popupManager->Get(PopupType::SpecialLevels).As<SpecialLevelsPopup>()) {
        hub->PlayDirectlyTrivia();
    }
}

void TriviaQuizPopup::ClickExit() {
    PopupBase::ClickExit();
    const auto root = Root();
    if (root && root->TriviaQuizManager) root->TriviaQuizManager->ControlMechanics(true);
    RaiseHidePopup(PopupType::TriviaQuizOfferPopup);
}

} // namespace game
