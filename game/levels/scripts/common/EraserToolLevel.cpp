/*
 * Wires a decoy drag to the visibility of an eraser: the subclass sets the eraser up, the drag's
 * callbacks then show or hide it, and `AfterTool` runs once it is hidden.
 */
#include "game/levels/scripts/common/EraserToolLevel.h"

namespace game {

void EraserToolLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    SetUpEraser(gameManager, eraser_, cover_);
    // Without a drag the eraser is still listed and hidden.
    if (drag) {
        drag->InitializeForFake(gameManager, Bind(&EraserToolLevel::ShowEraser),
                                OnToolExit() == ToolExit::ShowsEraser
                                    ? Bind(&EraserToolLevel::ShowEraser)
                                    : Bind(&EraserToolLevel::HideEraser),
                                -1);
    }
    Mechanics.push_back(eraser_);
    HideEraser();
    AfterTool();
}

} // namespace game
