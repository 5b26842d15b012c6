/*
 * Restores an eraser's scratched cover, either at once through `ResetCover` or at each release
 * through `ResetOnRelease`, which binds the same step to the eraser's pointer-up.
 */
#include "game/levels/scripts/common/TwoCoverScratchFields.h"

#include "engine/extras/scratch/ScratchCard.h"
#include "engine/object/SceneObject.h"
#include "framework/log/DebugLine.h"
#include "game/core/WeakAction.h"

namespace game {

void TwoCoverScratchFields::ResetCover(const engine::Ref<game::Eraser>& eraser) {
    if (!eraser || !eraser->scratchCard) return;
    // Read before the reset, which would otherwise have wiped the share to be logged.
    if (LogsProgress()) framework::DebugLine::Log("Erase progress " + Progress(*eraser));
    eraser->scratchCard->ResetProgress();
    if (LogsProgress())
        framework::DebugLine::Log("Erase progress after reset " + Progress(*eraser));
}

void TwoCoverScratchFields::ResetOnRelease(const engine::Ref<game::Eraser>& eraser) {
    eraser->MechanicExtras->SetOnPointerUp(
        WeakAction(*this, [eraser](TwoCoverScratchFields& self) { self.ResetCover(eraser); }));
}

float TwoCoverScratchFields::ErasedShare(const game::Eraser& eraser) {
    // An eraser without a card counts as nothing erased, so callers need no check of their own.
    return eraser.scratchCard ? eraser.scratchCard->ErasedShare() : 0.f;
}

std::string TwoCoverScratchFields::Progress(const game::Eraser& eraser) {
    return eraser.GetSceneObject()->Name() + " : " + std::to_string(ErasedShare(eraser));
}

} // namespace game
