#pragma once

#include "engine/object/Ref.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/levels/complete/ClapperBoardType.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace game {

class ClapperBoard;

/// The effects panel: confetti when the level-complete panel opens, and the clapper-board
/// transitions between levels.
class FxPanel : public UIPanel {
public:
    /// The panel's initialisation, every clapper board initialised, the confetti off and
    /// `ShowConfetti` subscribed to the hub's next-level panel event (removed when destroyed).
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Confetti on, and off again 1 s later.
    void ShowConfetti();
    /// Plays the first board of that type; logs an error when the asset has none.
    void PlayClapperBoard(ClapperBoardType type);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("clapperBoards", &FxPanel::clapperBoards).Add("Confetti", &FxPanel::Confetti);
    }

    /// One board per type, from the asset.
    std::vector<engine::Ref<ClapperBoard>> clapperBoards;
    engine::Ref<engine::SceneObject> Confetti;

    /// Seconds the confetti stays on.
    static constexpr float kConfettiSeconds = 1.f;

protected:
    void OnDestroy() override;

private:
    engine::SubscriptionToken confettiToken_ = 0;
};

} // namespace game
