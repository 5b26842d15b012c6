#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UIPanel.h"

namespace game {

/// The panel that parents the running level: the level creator places each level under
/// `LevelPrfMain`.
class MoviePanel : public UIPanel {
public:
    /// The parent of the running level.
    engine::Ref<engine::RectTransform> LevelPrfMain;
    /// A scene reference without behaviour of its own.
    engine::Ref<engine::SceneObject> Cross;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("LevelPrfMain", &MoviePanel::LevelPrfMain).Add("Cross", &MoviePanel::Cross);
    }
};

} // namespace game
