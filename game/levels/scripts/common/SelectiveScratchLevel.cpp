/*
 * Sets up two erasers and judges both when the pointer is released. A release that meets both
 * bounds completes the level and sets `isCompleted`, which shuts out later releases; any other
 * resets both covers for a new attempt.
 */
#include "game/levels/scripts/common/SelectiveScratchLevel.h"

#include "framework/log/DebugLine.h"

namespace game {

void SelectiveScratchFields::InitializeMechanics(
    const engine::Ref<game::GameManager>& gameManager) {
    const float delay = Seconds(kit::D(1));
    // Decoys: the level judges their shares itself; their thresholds have no effect.
    constexpr float kUnused = 0.97f;
    Eraser2->InitializeForFake(gameManager, kUnused, Cover2(), delay, nullptr, 1);
    Eraser1->InitializeForFake(gameManager, kUnused, Cover1(), delay, nullptr, 1);
    Mechanics.push_back(Eraser1);
    Mechanics.push_back(Eraser2);
    // The release is wired on `Eraser2` alone, and its handler judges both covers.
    Eraser2->MechanicExtras->SetOnPointerUp(Bind(&SelectiveScratchFields::CheckAndComplete));
}

void SelectiveScratchFields::CheckAndComplete() {
    if (isCompleted) return;
    const SelectiveRow& row = Row();
    LogShares();
    // Both bounds are strict: with 0.7 and 0.5, shares of 0.71 and 0.49 succeed, while exactly 0.7
    // or exactly 0.5 restores the covers.
    if (ErasedShare(*Eraser2) > row.eraseAbove && ErasedShare(*Eraser1) < row.spareBelow) {
        CompleteByTime(Seconds(row.delay));
        Sw(row.successAnim);
        All();
        Play(row.encore);
        isCompleted = true;
        LogShares();
        return;
    }
    ResetCover(Eraser1);
    ResetCover(Eraser2);
}

void SelectiveScratchFields::LogShares() const {
    if (LogsProgress()) {
        framework::DebugLine::Log("Erase progress " + Progress(*Eraser1) + Progress(*Eraser2));
    }
}

} // namespace game
