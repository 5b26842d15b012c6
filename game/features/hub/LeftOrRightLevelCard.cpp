/*
 * Locks or opens a card by its level's list position and, on a click, plays that level through the
 * normal level flow by moving the stored last played index for a moment. PlayLevel remembers the
 * index, changes it and starts the game; RestoreProgress puts it back once, from the routine or
 * from OnDestroy, whichever comes first.
 */
#include "game/features/hub/LeftOrRightLevelCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StreamingManager.h"
#include "game/features/trivia/TriviaQuizControllerUIHandler.h"
#include "game/levels/LevelManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LeftOrRightLevelCard);

void LeftOrRightLevelCard::Initialize(int index, int n) {
    _index = index;
    _dataIndex = n - 1;
    Check(n);
}

void LeftOrRightLevelCard::Check(int n) {
    const auto levels = GameManager::LevelsOf();
    // With n = 5 the card opens from currentLevelIndex 5 on; at 4 the test is 5 < 5, so it stays
    // locked and the hint shows 6. Without a level manager it is locked too.
    ShowLock(levels && n < levels->currentLevelIndex + 1, n + 1);
}

void LeftOrRightLevelCard::Click() {
    // A click during the wait is ignored, else the temporary index would be remembered as the real
    // progress.
    if (_isActive && !isRestorePending_) StartRoutine(PlayLevel());
}

engine::Routine LeftOrRightLevelCard::PlayLevel() {
    const auto& root = GameManager::Instance;
    const auto levels = GameManager::LevelsOf(root);
    if (!root || !levels || !root->StreamingManager) co_return;
    rememberedLastPlayed_ = levels->LastPlayedLevelIndex();
    isRestorePending_ = true;
    root->StreamingManager->SetLevelTypeToNormal();
    // One before the card's level, so that level comes next: position 4 stores 3, position 0
    // stores -1.
    levels->SetLastPlayedLevelIndex(_dataIndex - 1);
    root->StreamingManager->ShowGameIn();
    root->StreamingManager->StartMovie();
    co_await engine::WaitRealtime(0.5);
    RestoreProgress();
    if (root->EventManager) root->EventManager->HidePopup(PopupType::SpecialLevels);
}

void LeftOrRightLevelCard::RestoreProgress() {
    if (!isRestorePending_) return;
    isRestorePending_ = false;
    if (const auto levels = GameManager::LevelsOf()) {
        levels->SetLastPlayedLevelIndex(rememberedLastPlayed_);
        levels->SetCurrentLevelIndex(rememberedLastPlayed_);
        engine::EngineLog::Error("LastPlayedLevelIndex " + std::to_string(levels->LastPlayedLevelIndex()) +
                                 " currentLevelIndex " + std::to_string(levels->CurrentLevelIndex()));
    }
}

void LeftOrRightLevelCard::OnDestroy() {
    // A card gone within the wait (the hub closed, the game left) still puts the progress back.
    RestoreProgress();
}

} // namespace game
