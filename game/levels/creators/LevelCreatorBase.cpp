#include "game/levels/creators/LevelCreatorBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/MoviePanel.h"
#include "game/features/specials/SpecialLevelsManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/creators/AssetDeliveryManager.h"
#include "game/levels/hints/HintPanel.h"

#include <charconv>
#include <optional>

namespace game {

QUIMBLY_REGISTER_COMPONENT(LevelCreatorBase);

namespace {

/// The level number of a number text: plain decimal digits, nothing else.
std::optional<int> ParseLevelNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return number;
}

engine::Ref<game::LevelManager> LevelsOf(const engine::Ref<game::GameManager>& root) {
    return root ? root->LevelManager : engine::Ref<game::LevelManager>();
}

} // namespace

void LevelCreatorBase::LoadLevelAsset() {
    LoadRequiredLevelAsset(LevelFolderName());
}

void LevelCreatorBase::LoadRequiredLevelAsset(const std::string& id) {
    const auto number = ParseLevelNumber(id);
    if (!number) {
        engine::EngineLog::Error("Level number '" + id + "' of the series '" + levelKeyPrefix +
                                 "' is not a decimal integer; no level is loaded.");
        return;
    }
    auto self = Self<LevelCreatorBase>();
    AssetDeliveryManager::Instance()->RequestHandleForLevelAdd(
        levelFolderPath, *number, [self](const engine::Ref<LevelBase>& level) {
            if (!self) return;
            // One creation at a time: a newer level supersedes one still waiting to start.
            self->creation_.Stop();
            self->creation_ = self->StartRoutine(self->CreateRoutine(level));
        });
}

engine::Routine LevelCreatorBase::CreateRoutine(engine::Ref<LevelBase> level) {
    EventManager->DoAfterCreatingLevel();
    EventManager->ResetScreen();
    SetCurrentLevel(level);
    if (!level) co_return;
    const auto object = level->GetSceneObject();
    object->SetActive(false);
    const auto transform = object->GetTransform();
    transform->SetPosition({});
    transform->SetRotation(engine::Quaternion::Identity());
    transform->SetParent(LevelPrfMain(), true);

    if (StreamingManager && StreamingManager->IsReturningFromSpecialLevelPanel()) {
        co_await engine::NextFrame();
    } else {
        // A wait of 0 (the "JB" series) still resumes in the next frame.
        co_await engine::WaitSeconds(DelayToLoadLevel);
    }
    if (!level || CurrentLevel() != level) co_return;

    if (StreamingManager) StreamingManager->SetIsReturningFromSpecialLevelPanel(false);
    EventManager->PlayScreen();
    CreateLevel();
}

void LevelCreatorBase::CreateLevel() {
    const auto level = CurrentLevel();
    if (!level) {
        engine::EngineLog::Error("LevelCreatorBase: there is no level to start.");
        return;
    }
    const auto object = level->GetSceneObject();
    object->SetActive(true);
    object->GetTransform()->SetLocalPosition({});
    level->Initialize(GameManager);
    EventManager->SetStatePointerIcon(true);
    if (GameManager && GameManager->SpecialLevelsManager) {
        GameManager->SpecialLevelsManager->CheckIsSpecialChapterUnlockedAndNotificate();
    }
    level->ForcePlayScreen();
    if (UiManager) UiManager->CloseInitCanvas();
    SetHintPanelActive(true);
}

void LevelCreatorBase::DoOnShowNextLevelPanel() {}

void LevelCreatorBase::SetHintPanelActive(bool isActive) {
    if (!UiManager || !UiManager->HintPanel) return;
    UiManager->HintPanel->GetSceneObject()->SetActive(isActive);
}

engine::Ref<LevelBase> LevelCreatorBase::CurrentLevel() const {
    const auto levels = LevelsOf(GameManager);
    return levels ? levels->CurrentLevel : engine::Ref<LevelBase>();
}

void LevelCreatorBase::SetCurrentLevel(const engine::Ref<LevelBase>& level) {
    if (const auto levels = LevelsOf(GameManager)) levels->CurrentLevel = level;
}

int LevelCreatorBase::CurrentLevelIndex() const {
    const auto levels = LevelsOf(GameManager);
    return levels ? levels->currentLevelIndex : 0;
}

void LevelCreatorBase::SetCurrentLevelIndex(int value) {
    if (const auto levels = LevelsOf(GameManager)) levels->currentLevelIndex = value;
}

int LevelCreatorBase::CurrentLevelIndexPO() const {
    return CurrentLevelIndex() + 1;
}

void LevelCreatorBase::SetCurrentLevelIndexPO(int value) {
    SetCurrentLevelIndex(value - 1);
}

std::string LevelCreatorBase::LevelFolderName() const {
    const auto levels = LevelsOf(GameManager);
    return levels ? levels->currentLevelId : std::string();
}

engine::Ref<engine::Transform> LevelCreatorBase::LevelPrfMain() const {
    if (!UiManager || !UiManager->MoviePanel || !UiManager->MoviePanel->LevelPrfMain) return {};
    return UiManager->MoviePanel->LevelPrfMain->GetSceneObject()->GetTransform();
}

void LevelCreatorBase::SetSeries(std::string folder, std::string keyPrefix) {
    levelFolderPath = std::move(folder);
    levelKeyPrefix = std::move(keyPrefix);
}

} // namespace game
