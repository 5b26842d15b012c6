/*
 * Sets up one eraser per part of the row, all sharing one callback that counts finished parts and
 * completes the level on the last.
 */
#include "game/levels/scripts/common/PartScratchLevel.h"

#include "game/levels/LevelHint.h"

namespace game {

void PartScratchLevelFields::InitializeMechanics(
    const engine::Ref<game::GameManager>& gameManager) {
    const PartScratchRow& row = Row();
    const float delay = Seconds(kit::D(1));
    const Action checkForComplete = Bind(&PartScratchLevelFields::CheckForComplete);
    for (int i = 0; i < row.Count(); ++i) {
        const auto& eraser = this->*EraserOf(i);
        eraser->InitializeForEraserPart(gameManager, row.share, this->*CoverOf(i), delay,
                                        checkForComplete, 1);
        Mechanics.push_back(eraser);
    }
}

void PartScratchLevelFields::CheckForComplete() {
    // With two parts, the first call counts 1 and returns; the second reaches 2 and goes on.
    if (++erasedArea != Row().Count()) return;
    Sw(1);
    // Must follow `Sw(1)`, because `Next` starts from the animation current at the call.
    if (Row().thenNext) Next();
    CompleteByTime(Seconds(kit::D(1)));
    LevelHint->KillAll();
    All();
}

} // namespace game
