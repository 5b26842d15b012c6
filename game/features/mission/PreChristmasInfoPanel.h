#pragma once

#include "engine/math/Vector3.h"
#include "game/features/mission/LiveEventPanel.h"
#include "game/features/mission/PanelPopTweens.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

/// Names the level at which the mission starts; grows in from its starting point.
class PreChristmasInfoPanel : public LiveEventPanel {
public:
    /// Grows the panel in and names the start level.
    void PopulateView();
    /// The close button: shrinks the panel away, then switches its object off.
    void CloseMenu();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LiveEventPanel::DescribeFields(fields);
        fields.Add("_headerText", &PreChristmasInfoPanel::_headerText)
            .Add("_animationStartingPoint", &PreChristmasInfoPanel::_animationStartingPoint)
            .Add("_animationEndingPoint", &PreChristmasInfoPanel::_animationEndingPoint);
    }
    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        LiveEventPanel::DescribeOperations(list);
        list.Add("CloseMenu", &PreChristmasInfoPanel::CloseMenu);
    }

    engine::Ref<engine::Text> _headerText;
    /// World positions the panel moves between when it opens and closes.
    engine::Vector3 _animationStartingPoint;
    engine::Vector3 _animationEndingPoint;

protected:
    void OnDestroy() override;

private:
    PanelPopTweens _animationTweens;
};

} // namespace game
