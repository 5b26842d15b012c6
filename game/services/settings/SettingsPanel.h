// Stands in for the settings drop-down panel with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The settings drop-down panel.
class SettingsPanel : public UIPanel {
public:
    /// The player's haptics setting: "SETTINGS_HAPTIC" is 1 (default 1). Screens ask it before
    /// each vibration.
    static bool IsHapticEnabled();
    /// Stores 1 or 0.
    static void SetIsHapticEnabled(bool enabled);

    /// Shows or hides the privacy-policy button.
    void SetActivePrivacyAndRestorePurchaseButtons(bool isActive);
    /// "SETTINGS_HAPTIC" is 1 (the default): screens may vibrate.
    static bool IsHapticEnabled();

    engine::Ref<engine::SceneObject> privacyPolicyButton;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("privacyPolicyButton", &SettingsPanel::privacyPolicyButton);
    }
};

} // namespace game
