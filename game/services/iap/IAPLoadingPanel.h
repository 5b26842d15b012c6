#pragma once

#include "engine/ui/Image.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// A full-screen purchase spinner: its icon spins while the panel is shown. The store's busy
/// state opens the `IAPProcessing` popup instead; the scene may place this panel.
class IAPLoadingPanel : public UIPanel {
public:
    /// Shows the panel and starts the icon's spin, tagged with the panel.
    void ShowPanel() override;
    /// Stops the panel's spin, turns the icon back, then hides the panel.
    void HidePanel() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("loadingIcon", &IAPLoadingPanel::loadingIcon);
    }

    engine::Ref<engine::Image> loadingIcon;
};

} // namespace game
