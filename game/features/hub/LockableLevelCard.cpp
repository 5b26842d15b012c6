/*
 * Sets the lock flag and its display together, so they can't disagree: the hint's opacity is 0
 * when playable and 1 when locked.
 */
#include "game/features/hub/LockableLevelCard.h"

#include "game/features/trivia/TriviaQuizControllerUIHandler.h"

namespace game {

void LockableLevelCard::ShowLock(bool isActive, int unlockLevel) {
    _isActive = isActive;
    SetBoardMaterial(_isActive ? activeMaterial : inactiveMaterial);
    if (infoHandler) {
        infoHandler->SetText(unlockLevel);
        infoHandler->ControlCanvasGroup(_isActive ? 0.f : 1.f);
    }
}

} // namespace game
