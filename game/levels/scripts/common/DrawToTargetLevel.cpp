/*
 * Wires four draw mechanics to their own target lists and counts the finished lines. Each callback
 * carries only a line index and looks the mechanic up again through the level when it fires.
 */
#include "game/levels/scripts/common/DrawToTargetLevel.h"

#include "engine/object/SceneObject.h"
#include "game/core/WeakAction.h"
#include "game/levels/LevelHint.h"

namespace game {

void DrawToTargetLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    // Holds pointers, so the target lists are not copied.
    const std::array<const std::vector<engine::Ref<engine::Collider>>*, kLines> targets = {
        &PassiveTriggers_0, &PassiveTriggers_1, &PassiveTriggers_2, &PassiveTriggers_3};
    for (int i = 0; i < kLines; ++i) {
        const auto line = LineAt(i);
        // The callback finds its line through the level: a line holding itself would never go.
        line->InitializeForTargetTrigger(gameManager, *targets[i], kTargetsPerLine,
                                         WeakAction(*this, [i](DrawToTargetLevel& self) {
                                             self.OnDrawComplete(self.LineAt(i), i);
                                         }));
        Mechanics.push_back(line);
    }
}

engine::Ref<game::DrawUtility> DrawToTargetLevel::LineAt(int index) const {
    const std::array<engine::Ref<game::DrawUtility>, kLines> lines = {drawUtility0, drawUtility1,
                                                                      drawUtility2, drawUtility3};
    // The index is not checked, so it must stay within 0 to 3.
    return lines[index];
}

void DrawToTargetLevel::OnDrawComplete(const engine::Ref<game::DrawUtility>& drawUtility,
                                       int index) {
    Hide(drawUtility);
    // The list may be shorter than four; a line without an entry still counts as finished.
    if (index < static_cast<int>(targetSkeletons.size())) Show(targetSkeletons[index]);
    LevelHint->Kill(drawUtility);
    HandOver(kit::HintButton::IfLive);
    // The equality holds once, as the counter goes from 3 to 4, so completion is requested a
    // single time.
    if (++completeCounter == kLines) CompleteByTime(kCompletionDelay);
}

} // namespace game
