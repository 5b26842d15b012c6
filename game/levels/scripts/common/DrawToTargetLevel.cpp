#include "game/levels/scripts/common/DrawToTargetLevel.h"

#include "engine/object/SceneObject.h"
#include "game/core/WeakAction.h"
#include "game/levels/LevelHint.h"

namespace game {

void DrawToTargetLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    const std::array<engine::Ref<game::DrawUtility>, kLines> lines = {drawUtility0, drawUtility1,
                                                                      drawUtility2, drawUtility3};
    const std::array<const std::vector<engine::Ref<engine::Collider>>*, kLines> targets = {
        &PassiveTriggers_0, &PassiveTriggers_1, &PassiveTriggers_2, &PassiveTriggers_3};
    for (int i = 0; i < kLines; ++i) {
        const auto& line = lines[i];
        line->InitializeForTargetTrigger(gameManager, *targets[i], kTargetsPerLine,
                                         WeakAction(*this, [line, i](DrawToTargetLevel& self) {
                                             self.OnDrawComplete(line, i);
                                         }));
    }
    Mechanics.insert(Mechanics.end(), lines.begin(), lines.end());
}

void DrawToTargetLevel::OnDrawComplete(const engine::Ref<game::DrawUtility>& drawUtility,
                                       int index) {
    Hide(drawUtility);
    if (index < static_cast<int>(targetSkeletons.size())) Show(targetSkeletons[index]);
    LevelHint->Kill(drawUtility);
    HandOver(kit::HintButton::IfLive);
    if (++completeCounter == kLines) CompleteByTime(kCompletionDelay);
}

} // namespace game
