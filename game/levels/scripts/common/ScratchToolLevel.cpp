/*
 * Swaps the pointer's sprite for the animated tool and later hides the tool, with
 * `isAnimationPlaying` keeping repeated calls from doing either twice.
 */
#include "game/levels/scripts/common/ScratchToolLevel.h"

#include "engine/object/SceneObject.h"
#include "framework/log/DebugLine.h"
#include "game/levels/mechanics/MechanicExtras.h"

namespace game {

void ScratchToolFields::PlayTool(game::MechanicExtras& pointer, bool logsEveryCall) {
    if (logsEveryCall) framework::DebugLine::Log("isAnimationPlaying", isAnimationPlaying);
    // Trigger entries can come several times in one stroke; only the first after a `PauseTool`
    // goes on.
    if (isAnimationPlaying) return;
    framework::DebugLine::Log("Tool animation on");
    if (tool) tool->GetSceneObject()->SetActive(true);
    pointer.EnableSprite(false);
    isAnimationPlaying = true;
}

void ScratchToolFields::PauseTool() {
    if (!isAnimationPlaying) return;
    framework::DebugLine::Log("Tool animation off");
    if (tool) tool->GetSceneObject()->SetActive(false);
    isAnimationPlaying = false;
}

} // namespace game
