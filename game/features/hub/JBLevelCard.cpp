/*
 * Shows a chapter's state on its hub card and hands a press to the special levels manager.
 * SetSpecialLevelChapter has to run before Initialize, which reads the stored chapter to set the
 * badge.
 */
#include "game/features/hub/JBLevelCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/services/iap/IAPManager.h"
#include "services/purchases/Tradwin.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(JBLevelCard);

void JBLevelCard::SetSpecialLevelChapter(std::shared_ptr<SpecialLevelChapter> chapter) {
    _specialLevelChapter = std::move(chapter);
    if (!_specialLevelChapter) return;
    const bool completed = _specialLevelChapter->IsCompleted();
    if (completeIcon) completeIcon->SetActive(completed);
    _isClickDisabled = completed;
}

void JBLevelCard::Initialize() {
    const auto& root = GameManager::Instance;
    _isUnlocked = root && root->iapManager && services::Tradwin::IsPurchased(root->iapManager->ultraPackProduct);
    isCompleted_ = _specialLevelChapter && _specialLevelChapter->IsCompleted();
    if (rewardedIcon) {
        // One failed condition hides the badge: a locked, uncompleted chapter shows it, but owning
        // the ultra pack removes it. A card without a chapter never shows it.
        rewardedIcon->SetActive(!isCompleted_ && !_isUnlocked && _specialLevelChapter &&
                                !_specialLevelChapter->IsUnlocked());
    }
}

void JBLevelCard::Click() {
    // Only a completed or absent chapter stops the press here; a locked one is still passed to the
    // manager.
    if (_isClickDisabled || !_specialLevelChapter) return;
    const auto& root = GameManager::Instance;
    if (!root) return;
    if (root->SpecialLevelsManager) root->SpecialLevelsManager->OnClickChapterButton(_specialLevelChapter);
    if (root->EventManager) root->EventManager->HidePopup(PopupType::SpecialLevels);
}

} // namespace game
