#pragma once

#include "engine/physics/Collider.h"
#include "game/levels/mechanics/DrawUtility.h"
#include "game/levels/scripts/common/KitLevel.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// The draw-to-target levels: four lines, each its own draw mechanic in target mode with its
/// own two target triggers, all following the one finger. A stroke that joins a line's two
/// targets finishes that line for good: its mechanic is switched off (it takes part in no later
/// stroke), its result object shows, its hint goes and the hint button is offered again. The
/// fourth finished line completes the level after 1 s, with no success animation and no cue.
class DrawToTargetLevel : public KitLevel {
public:
    static constexpr int kLines = 4;
    /// Targets of a line one stroke must join.
    static constexpr int kTargetsPerLine = 2;
    static constexpr float kCompletionDelay = 1.f;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        KitLevel::DescribeFields(fields);
        fields.Add("drawUtility0", &DrawToTargetLevel::drawUtility0)
            .Add("drawUtility1", &DrawToTargetLevel::drawUtility1)
            .Add("drawUtility2", &DrawToTargetLevel::drawUtility2)
            .Add("drawUtility3", &DrawToTargetLevel::drawUtility3)
            .Add("targetSkeletons", &DrawToTargetLevel::targetSkeletons)
            .Add("PassiveTriggers_0", &DrawToTargetLevel::PassiveTriggers_0)
            .Add("PassiveTriggers_1", &DrawToTargetLevel::PassiveTriggers_1)
            .Add("PassiveTriggers_2", &DrawToTargetLevel::PassiveTriggers_2)
            .Add("PassiveTriggers_3", &DrawToTargetLevel::PassiveTriggers_3);
    }
    static LevelScriptNeeds Needs() { return {.mechanicCount = kLines}; }

    engine::Ref<game::DrawUtility> drawUtility0;
    engine::Ref<game::DrawUtility> drawUtility1;
    engine::Ref<game::DrawUtility> drawUtility2;
    engine::Ref<game::DrawUtility> drawUtility3;
    /// One result object per line, switched on when that line is drawn.
    std::vector<engine::Ref<engine::SceneObject>> targetSkeletons;
    std::vector<engine::Ref<engine::Collider>> PassiveTriggers_0;
    std::vector<engine::Ref<engine::Collider>> PassiveTriggers_1;
    std::vector<engine::Ref<engine::Collider>> PassiveTriggers_2;
    std::vector<engine::Ref<engine::Collider>> PassiveTriggers_3;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) final;

private:
    /// Line `index`, drawn by `drawUtility`, is finished.
    /// The draw mechanic of line `index` (0 to 3).
    engine::Ref<game::DrawUtility> LineAt(int index) const;
    void OnDrawComplete(const engine::Ref<game::DrawUtility>& drawUtility, int index);

    /// Lines finished so far.
    int completeCounter = 0;
};

} // namespace game
