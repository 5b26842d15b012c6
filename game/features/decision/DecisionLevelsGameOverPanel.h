#pragma once

#include "game/features/decision/DecisionLevelsPanelBase.h"

namespace game {

/// After a wrong pick at the first step: "DM_GAME_OVER" drops in, stays, leaves, and the level
/// restarts without input.
class DecisionLevelsGameOverPanel : public DecisionLevelsPanelBase {
public:
    void Init() override;
    void Dispose() override { _gameOverSequence.Kill(); }
    void ToggleEvents(bool) override {}
    /// The alternative entry: the text grows from 0, stays, and the level restarts.
    void ScaleGameOver();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("gameOverText", &DecisionLevelsGameOverPanel::gameOverText)
            .Add("delayToAutoDispose", &DecisionLevelsGameOverPanel::delayToAutoDispose);
    }

    engine::Ref<engine::Text> gameOverText;
    /// Seconds the text stays.
    float delayToAutoDispose = 1.f;

private:
    void RestartLevel();

    engine::Sequence _gameOverSequence;
};

} // namespace game
