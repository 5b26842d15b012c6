#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

namespace game {

class CustomButton;
class EventManager;

/// The in-level button back to the home page; the hub turns it off while a level completes.
class GoToHomePagePanel : public UIPanel {
public:
    /// The panel initialisation, the button wired to `ShowHomePage`, and `SetInteractable` on
    /// the hub's `OnSetInteractableHomePageButton` (removed when destroyed).
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Reports "HomePageButtonClick", then the flow driver's home page.
    void ShowHomePage();
    /// The button's interactable state.
    void SetInteractable(bool isInteractable);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("homePageButton", &GoToHomePagePanel::homePageButton);
    }

    engine::Ref<CustomButton> homePageButton;

protected:
    void OnDestroy() override;

private:
    // Declared before the subscription, so the hub outlives it.
    engine::Ref<game::EventManager> hub_;
    engine::ScopedSubscription interactableSubscription_;
};

} // namespace game
