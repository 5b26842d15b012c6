// Stands in for the settings drop-down panel with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The settings drop-down panel.
class SettingsPanel : public UIPanel {
public:
    /// The player's haptics setting: "SETTINGS_HAPTIC" is 1 (default 1).
    static bool IsHapticEnabled();
    /// Shows or hides the privacy-policy button.
    void SetActivePrivacyAndRestorePurchaseButtons(bool isActive);

    engine::Ref<engine::SceneObject> privacyPolicyButton;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("privacyPolicyButton", &SettingsPanel::privacyPolicyButton);
    }
};

} // namespace game
