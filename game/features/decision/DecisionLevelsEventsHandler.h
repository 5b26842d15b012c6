#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <vector>

namespace game {

class DecisionLevelsCanvasController;
class DecisionLevelsManager;
class EventManager;
class GameManager;

/// Switches the game's own UI and level out and in around a decision level, and hides the
/// decision level behind the special-level screen and the home page.
class DecisionLevelsEventsHandler : public engine::Component {
public:
    /// A level was created: the hub's decision-level opened, the HUD panels shrunk, the normal
    /// level released, the draw mechanics off.
    void CreateDecisionLevel();
    /// The transition completed: the decision level closed and destroyed, a normal level loaded,
    /// the draw mechanics and the HUD panels back.
    void DestroyDecisionLevel();
    void DisableLevelMechanic();
    void CloseLevelPrefab();
    void OpenLevelPrefab();
    void CheckOpenCloseConditions();
    void OnLanguageChanged();
    void ToggleEvents(bool isToggled);

    /// The manager on this object, found on first use.
    engine::Ref<game::DecisionLevelsManager> DecisionLevelsManager();
    engine::Ref<DecisionLevelsCanvasController> CanvasController();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>&) {}

protected:
    void OnStart() override { ToggleEvents(true); }
    void OnDestroy() override;

private:
    /// Shows or hides the live level's play area and the decision HUD.
    void ShowLevel(bool isShown);

    engine::Ref<game::DecisionLevelsManager> _decisionLevelsManager;
    // Held so that their events outlive the subscriptions.
    engine::Ref<game::GameManager> root_;
    engine::Ref<game::EventManager> hub_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
