/*
 * Builds the chapter group of the hub, with the chapters still to be played ahead of the completed
 * ones.
 */
#include "game/features/hub/JBLevelsCardHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/features/hub/JBLevelCard.h"

#include <algorithm>
#include <memory>

namespace game {

QUIMBLY_REGISTER_COMPONENT(JBLevelsCardHandler);

void JBLevelsCardHandler::Initialize() {
    BaseSpecialLevelsCardHandler::Initialize();
    cards_.clear();
    std::vector<std::shared_ptr<SpecialLevelChapter>> chapters;
    if (specialLevelChaptersData) {
        for (const auto& chapter : specialLevelChaptersData->SpecialLevelChapters) {
            // Each card shares a copy of the chapter, not the data asset's own object. Empty
            // entries are dropped here, which lets the code below dereference without checks.
            if (chapter) chapters.push_back(std::make_shared<SpecialLevelChapter>(*chapter));
        }
    }
    // Stable, so both halves keep the data's order: A done, B open, C done, D open becomes B, D,
    // A, C.
    std::stable_partition(chapters.begin(), chapters.end(),
                          [](const auto& chapter) { return !chapter->IsCompleted(); });
    for (const auto& chapter : chapters) {
        const auto card = MakeCard<JBLevelCard>();
        if (!card) continue;
        card->SetImage(chapter->thumbnailSprite);
        card->SetSpecialLevelChapter(chapter);
        card->Initialize();
        cards_.push_back(card);
    }
}

} // namespace game
