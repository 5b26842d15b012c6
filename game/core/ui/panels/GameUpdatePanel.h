#pragma once

#include "engine/ui/Text.h"
#include "game/core/ui/UIPanel.h"
#include "services/update/RequorConfig.h"

#include <memory>

namespace game {

class CustomButton;

/// The version check of the game scene: when the scene starts online, the remote
/// "forceUpdate" switch and "minimumVersion" decide between nothing, an update offer (with
/// cancel) and a forced update (no way to close). An application at exactly the minimum
/// version is forced.
///
/// The UI root holds the panel but does not initialise it; the panel initialises itself (when
/// nobody did) and hides when it starts, before the check.
class GameUpdatePanel : public UIPanel {
public:
    /// The panel initialisation, the update and cancel buttons wired, the texts pinned:
    /// the update button's label "UPDATE", `titleText` "UPDATE_REQUIRED", `offerText`
    /// "OFFER_UPDATE", `forceText` "FORCE_UPDATE".
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Reads the two Firebase values and compares the minimum with the application version.
    /// A value that is not a version text ends the check with a warning and nothing shown.
    void CheckUpdate();
    /// The panel with update and cancel, the offer text.
    void ShowToOffer();
    /// The panel with update only, the force text.
    void ShowToForce();
    /// Opens the store page of the forced-update settings.
    void ClickUpdateBtn();
    /// Hides the panel.
    void ClickCancelBtn();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("offerText", &GameUpdatePanel::offerText)
            .Add("forceText", &GameUpdatePanel::forceText)
            .Add("titleText", &GameUpdatePanel::titleText)
            .Add("updateBtn", &GameUpdatePanel::updateBtn)
            .Add("cancelBtn", &GameUpdatePanel::cancelBtn);
    }

    /// The forced-update settings; their shared asset when nothing set them before the start.
    std::shared_ptr<services::RequorConfig> RequorConfig;
    engine::Ref<engine::Text> offerText;
    engine::Ref<engine::Text> forceText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<CustomButton> updateBtn;
    engine::Ref<CustomButton> cancelBtn;

protected:
    /// Initialises and hides the panel, then `CheckUpdate()` only while online.
    void OnStart() override;

private:
    /// Shows the panel with the cancel button and the offer text on or off.
    void ShowWith(bool isOffer);
};

} // namespace game
