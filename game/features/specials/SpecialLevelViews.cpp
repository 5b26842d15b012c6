/*
 * Holds the display helpers shared by the chapter screens: price check, chapter card, unlock
 * button, click report and visibility switch. They keep no state; callers pass in their own
 * widgets, and ShowChapterOffer combines the card, the manager's current chapter and the button in
 * one call.
 */
#include "game/features/specials/SpecialLevelViews.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/services/iap/IAPManager.h"
#include "game/services/tracking/UIClickEventsTracker.h"

namespace game {

// A missing root or purchase manager counts as not owned.
bool SpecialLevelViews::IsSpecialLevelsItemOwned(const engine::Ref<game::GameManager>& root) {
    return root && root->iapManager && root->iapManager->IsFreeSpecialLevelsPurchased();
}

// Ownership is asked first, and the bonus is only read here; UnlockSpecialLevelChapter is what
// spends it.
bool SpecialLevelViews::IsUnlockFree(const engine::Ref<game::GameManager>& root) {
    return IsSpecialLevelsItemOwned(root) || ChristmasEventManager::SpecialLevelUnlockBonus() > 0;
}

const char* SpecialLevelViews::UnlockTerm(bool isFree) {
    return isFree ? "PLAY" : "UNLOCK_NOW";
}

std::string SpecialLevelViews::ChapterTitle(const SpecialLevelChapter& chapter) {
    return LocalizationManagerFV::Translate(chapter.chapterPrompt).value_or(chapter.chapterPrompt);
}

void SpecialLevelViews::ShowChapter(const engine::Ref<game::GameManager>& root,
                                    const SpecialLevelChapter& chapter,
                                    const engine::Ref<engine::Text>& title,
                                    const engine::Ref<engine::Image>& picture,
                                    const engine::Ref<engine::Image>& difficultyLabel,
                                    const engine::Ref<engine::Text>& difficultyText) {
    if (title) title->SetText(ChapterTitle(chapter));
    if (picture) picture->SetSprite(chapter.thumbnailSprite);
    // The difficulty part is left to the manager, which changes nothing outside difficulty mode.
    if (root && root->SpecialLevelsManager) {
        root->SpecialLevelsManager->CheckAndSetDifficultyLabel(difficultyLabel, difficultyText,
                                                               chapter.difficultyLevel);
    }
}

void SpecialLevelViews::ShowChapterOffer(
    const engine::Ref<game::GameManager>& root, const std::shared_ptr<SpecialLevelChapter>& chapter,
    const engine::Ref<engine::Text>& title, const engine::Ref<engine::Image>& picture,
    const engine::Ref<engine::Image>& difficultyLabel,
    const engine::Ref<engine::Text>& difficultyText, const engine::Ref<engine::Text>& unlockLabel,
    const engine::Ref<engine::Image>& unlockBadge) {
    if (chapter) ShowChapter(root, *chapter, title, picture, difficultyLabel, difficultyText);
    // Done even for an empty chapter, so the manager's pick follows the offer; the card then keeps
    // what it showed before.
    if (root && root->SpecialLevelsManager) {
        root->SpecialLevelsManager->SetCurrentSpecialChapter(chapter);
    }
    ShowUnlockButton(unlockLabel, unlockBadge, IsUnlockFree(root));
}

void SpecialLevelViews::ShowUnlockButton(const engine::Ref<engine::Text>& label,
                                         const engine::Ref<engine::Image>& badge, bool isFree) {
    // Badge and label come from the same flag, so they cannot disagree: true gives "PLAY" with no
    // badge, false gives "UNLOCK_NOW" with it.
    SetShown(badge, !isFree);
    const char* term = UnlockTerm(isFree);
    // The term itself is the fallback text when no translation is found.
    if (label) label->SetText(LocalizationManagerFV::Translate(term).value_or(term));
}

void SpecialLevelViews::ReportClick(const engine::Ref<game::GameManager>& root,
                                    const std::string& name) {
    const auto tracker = root ? root->uiClickEventsTracker : engine::Ref<UIClickEventsTracker>();
    if (tracker && !tracker->onUIElementClicked.Empty()) tracker->onUIElementClicked.Raise(name);
}

// Takes the component base type, so images and texts alike can be passed; it switches the whole
// scene object, not just the one component.
void SpecialLevelViews::SetShown(const engine::Ref<engine::Component>& part, bool isShown) {
    if (!part) return;
    if (const auto object = part->GetSceneObject()) object->SetActive(isShown);
}

} // namespace game
