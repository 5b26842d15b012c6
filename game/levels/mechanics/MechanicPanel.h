#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

namespace game {

class BottomSlots;
class IconDisplay;

/// The HUD panel holding the bottom slot row and the mechanic-type icon strip; the strip is
/// hidden in special-chapter mode.
class MechanicPanel : public UIPanel {
public:
    /// The panel step; initialises `BottomSlots` and `IconDisplay`; subscribes
    /// `ReviveMechanics` to the hub's revive event and `ShowPanel` to the set-level-type-to-
    /// normal event. Both subscriptions are removed when the panel is destroyed.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// When `enable` is off: `HidePanel`; else `SetEnableIconDisplay`, then the panel shown.
    void ShowPanel() override;
    /// The icon strip active unless the level mode is special.
    void SetEnableIconDisplay();
    /// Does nothing.
    void ReviveMechanics(bool isRevive);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("enable", &MechanicPanel::enable)
            .Add("BottomSlots", &MechanicPanel::BottomSlots)
            .Add("IconDisplay", &MechanicPanel::IconDisplay);
    }

    /// Whether the panel may show at all.
    bool enable = true;
    engine::Ref<game::BottomSlots> BottomSlots;
    engine::Ref<game::IconDisplay> IconDisplay;

protected:
    void OnDestroy() override;

private:
    engine::SubscriptionToken reviveToken_ = 0;
    engine::SubscriptionToken normalToken_ = 0;
};

} // namespace game
