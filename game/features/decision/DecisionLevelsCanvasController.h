#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <string>
#include <vector>

namespace engine {
class Canvas;
} // namespace engine

namespace game {

class DecisionLevelsContainerData;
class DecisionLevelsFailPanel;
class DecisionLevelsGameOverPanel;
class DecisionLevelsManager;
class DecisionLevelsWinPanel;
class TransitionPanel;

/// Creates and destroys the decision-level panels on the manager's events; the panels live
/// under it, at most one of each kind, and its object shows while a decision level is live.
class DecisionLevelsCanvasController : public engine::Component {
public:
    void OnSetHudCanvas();
    /// The live level's canvas onto the sorting layer named like the HUD canvas object.
    void OnSetWinFailPanelCanvas();
    void CreateGameOverPanel();
    void CreateFailPanel();
    void CreateWinPanel();
    void CreateOfferPanel();
    void CreateTransitionPanel();
    void TransitionCompleted() { TryDestroy(); }
    /// Destroys the offer, win, game-over and fail panels that exist.
    void TryDestroy();
    /// The fail panel gone at once (a continue).
    void DestroyFailPanel();
    void ToggleEvents(bool isToggled);

    const engine::Ref<DecisionLevelsFailPanel>& CurrentDecisionLevelFailPanel() const {
        return failPanel_;
    }
    const engine::Ref<DecisionLevelsGameOverPanel>& CurrentDecisionLevelsGameOverPanel() const {
        return gameOverPanel_;
    }
    const engine::Ref<DecisionLevelsWinPanel>& CurrentDecisionLevelWinPanel() const {
        return winPanel_;
    }
    const engine::Ref<TransitionPanel>& CurrentTransitionPanel() const { return transitionPanel_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("hudCanvas", &DecisionLevelsCanvasController::hudCanvas)
            .Add("decisionLevelsManager", &DecisionLevelsCanvasController::decisionLevelsManager);
    }

    engine::Ref<engine::Canvas> hudCanvas;
    engine::Ref<DecisionLevelsManager> decisionLevelsManager;

protected:
    void OnStart() override { ToggleEvents(true); }
    void OnDestroy() override;

private:
    /// The template at `path` made under this object; the component of type T on it, or none.
    template <class T> engine::Ref<T> MakePanel(const std::string& path);
    /// `panel` made from the container's template path `path`; untouched without a container.
    template <class T>
    void CreatePanel(engine::Ref<T>& panel, std::string DecisionLevelsContainerData::*path);
    std::string HudLayerName() const;

    engine::Ref<DecisionLevelsFailPanel> failPanel_;
    engine::Ref<DecisionLevelsGameOverPanel> gameOverPanel_;
    engine::Ref<DecisionLevelsWinPanel> winPanel_;
    engine::Ref<TransitionPanel> transitionPanel_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
