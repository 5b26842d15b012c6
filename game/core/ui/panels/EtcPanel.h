#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The panel with the wrong-answer cross, hidden when the panel is initialised.
class EtcPanel : public UIPanel {
public:
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shows or hides the wrong-answer cross.
    void ShowCross(bool isActive);

    engine::Ref<engine::SceneObject> Cross;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("Cross", &EtcPanel::Cross);
    }
};

} // namespace game
