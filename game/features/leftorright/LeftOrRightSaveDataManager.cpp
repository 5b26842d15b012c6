/*
 * Carries left-or-right outfits between the running game and one JSON text in the stored
 * preferences. At start the text is parsed into the record in memory, written straight back, and
 * used to find the catalogue it names. From then on a level completion gathers the level's
 * choices, files them under the level's name and writes the whole record again. Reads after the
 * start go to the copy in memory.
 */
#include "game/features/leftorright/LeftOrRightSaveDataManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/features/leftorright/LeftOrRightLevel.h"
#include "game/levels/LevelManager.h"
#include "game/levels/assets/LevelCatalog.h"

#include <utility>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightSaveDataManager);

void LeftOrRightSaveDataManager::OnStart() {
    // An absent key and unreadable text both arrive here as no value, so the write that follows
    // replaces unreadable text; its old content survives only in the logged error.
    record_ = GetLeftOrRightSaveData().value_or(game::LeftOrRightLevelSkinData{});
    SetLeftOrRightSaveData();
    TrySetSavedSkinDataContainer();
    const auto& root = GameManager::Instance;
    if (root && root->EventManager) {
        completeLevel_ = engine::ScopedSubscription(
            root->EventManager->OnCompleteLevel,
            WeakAction(*this, &LeftOrRightSaveDataManager::Save));
    }
}

std::optional<game::LeftOrRightLevelSkinData> LeftOrRightSaveDataManager::GetLeftOrRightSaveData() const {
    const auto text = engine::StoredPreferences::GetString(LeftOrRightSaveData);
    if (text.empty()) return std::nullopt;
    auto record = game::LeftOrRightLevelSkinData::FromJson(text);
    if (!record) {
        engine::EngineLog::Error(std::string("Left or right: the stored ") + LeftOrRightSaveData +
                                 " is not readable (" + text + "); a new record replaces it");
    }
    return record;
}

void LeftOrRightSaveDataManager::SetLeftOrRightSaveData() const {
    engine::StoredPreferences::SetString(LeftOrRightSaveData, record_.ToJson());
    engine::StoredPreferences::Save();
}

void LeftOrRightSaveDataManager::TrySetSavedSkinDataContainer() {
    // No name and an empty name both mean that no catalogue was saved; the first test also guards
    // the dereference in the second.
    if (!record_.currentSkinDataName || record_.currentSkinDataName->empty()) return;
    for (const auto& path : skinDataContainers) {
        // Loading is how a path's name is learned, so paths are tried in list order until one
        // matches. A catalogue that does not match is let go at the end of its pass, while the
        // match is kept alive by the member.
        auto container = LeftOrRightSelectionContainer::Load(path);
        if (container && container->Name() == *record_.currentSkinDataName) {
            currentContainer_ = std::move(container);
            return;
        }
    }
}

void LeftOrRightSaveDataManager::Save() {
    const auto levels = GameManager::LevelsOf();
    const auto level = levels ? levels->CurrentLevel.As<LeftOrRightLevel>() : engine::Ref<LeftOrRightLevel>();
    if (!level) {
        engine::EngineLog::Warning("Current Level is not a LOR level");
        return;
    }
    LeftOrRightLevelSkinData::Outfit choices;
    for (const auto& choice : level->selectionTemporarySaveData) {
        choices.push_back({choice.categoryType, choice.isLeftSideSelected});
    }
    // Keyed by the level played ("Level_LOR_1" is the list's "LOR_1"): a level replayed from
    // the hub completes after the list position has been put back.
    std::string name = level->GetSceneObject()->Name();
    // The fallback may use the level manager without a null test, because a level was found
    // through it above.
    name = name.starts_with(kLevelKeyPrefix) ? name.substr(kLevelKeyPrefix.size())
                                             : levels->CurrentLevelName();
    SaveOutfit(name, level->SelectionContainer(), std::move(choices));
}

void LeftOrRightSaveDataManager::SaveOutfit(
    const std::string& levelName, const std::shared_ptr<LeftOrRightSelectionContainer>& container,
    LeftOrRightLevelSkinData::Outfit choices) {
    currentContainer_ = container;
    record_.SetOutfit(levelName, std::move(choices));
    // Without a container an empty name is stored, which the next start reads as no catalogue; the
    // outfit itself is still saved.
    record_.currentSkinDataName = container ? container->Name() : std::string();
    SetLeftOrRightSaveData();
}

} // namespace game
