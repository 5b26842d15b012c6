#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

namespace game {

class CustomButton;
class EventManager;

/// The in-game privacy panel, opened and closed through the flow driver and the hub.
class PrivacyPolicyPanel : public UIPanel {
public:
    /// The panel initialisation, OK wired to close the panel through the flow driver, and
    /// `SetActivePanel` on the hub's `OnSetActivePrivacyPanel` (removed when destroyed).
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Logs "Set active : True" or "... False", then shows or hides the panel.
    void SetActivePanel(bool isActive);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("okButton", &PrivacyPolicyPanel::okButton);
    }

    engine::Ref<CustomButton> okButton;

protected:
    void OnDestroy() override;

private:
    void Close();

    // Declared before the subscription, so the hub outlives it.
    engine::Ref<game::EventManager> hub_;
    engine::ScopedSubscription activeSubscription_;
};

} // namespace game
