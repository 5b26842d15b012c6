/*
 * Answers whether a chapter unlock is free and supplies the matching button term and chapter
 * title, holding no state of its own.
 */
#include "game/features/specials/SpecialLevelUnlockTerms.h"

#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/features/mission/ChristmasEventManager.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/services/iap/IAPManager.h"

namespace game {

bool SpecialLevelUnlockTerms::IsUnlockFree(const engine::Ref<game::GameManager>& root) {
    // A missing root or purchase manager counts as not owned, so the mission bonus alone decides.
    // Example: not owned with a bonus of 1 is still free.
    const bool isOwned =
        root && root->iapManager && root->iapManager->IsFreeSpecialLevelsPurchased();
    return isOwned || ChristmasEventManager::SpecialLevelUnlockBonus() > 0;
}

const char* SpecialLevelUnlockTerms::UnlockTerm(bool isFree) {
    return isFree ? "PLAY" : "UNLOCK_NOW";
}

std::string SpecialLevelUnlockTerms::ChapterTitle(const SpecialLevelChapter& chapter) {
    return LocalizationManagerFV::Translate(chapter.chapterPrompt).value_or(chapter.chapterPrompt);
}

} // namespace game
