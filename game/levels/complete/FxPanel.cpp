/*
 * Runs the confetti and the clapper boards of the effects panel. `InitializePanel` must come
 * first, since it prepares the boards and ties the confetti to the next-level event;
 * `PlayClapperBoard` is called from outside.
 */
#include "game/levels/complete/FxPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "game/core/EventManager.h"
#include "game/core/tools/GenericTools.h"
#include "game/levels/complete/ClapperBoard.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(FxPanel);

void FxPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    GenericTools::InitializeAll(clapperBoards, gameManager);
    if (Confetti) Confetti->SetActive(false);
    auto self = Self<FxPanel>();
    confettiToken_ = EventManager->OnShowNextLevelPanel.Subscribe([self] {
        if (self) self->ShowConfetti();
    });
}

void FxPanel::ShowConfetti() {
    if (!Confetti) return;
    Confetti->SetActive(true);
    // The timer holds the confetti object itself, not the panel, and checks that it still exists
    // when the time is up.
    auto confetti = Confetti;
    Delay(
        [confetti] {
            if (confetti) confetti->SetActive(false);
        },
        kConfettiSeconds);
}

void FxPanel::PlayClapperBoard(ClapperBoardType type) {
    for (const auto& board : clapperBoards) {
        // Empty slots are skipped, and with two boards of one type only the first plays.
        if (board && board->GetClapperBoardType() == type) {
            board->Play();
            return;
        }
    }
    engine::EngineLog::Error(DisplayName() + ": no clapper board of type " +
                             std::to_string(static_cast<int>(type)));
}

void FxPanel::OnDestroy() {
    // The hub may already be gone at teardown, hence the check.
    if (EventManager) EventManager->OnShowNextLevelPanel.Unsubscribe(confettiToken_);
    confettiToken_ = 0;
    UIPanel::OnDestroy();
}

} // namespace game
