// Stands in for the HUD's trivia button with the least its callers need for now.
#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/trivia/TriviaQuizLevelConfig.h"

namespace game {

/// The HUD's trivia button.
class TriviaQuizPanelButton : public CustomBehaviour {
public:
    /// Shows or hides the button's image object.
    void Activate(bool isActive);

    engine::Ref<engine::SceneObject> buttonImage;
    TriviaQuizLevelConfig config;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("buttonImage", &TriviaQuizPanelButton::buttonImage)
            .Add("config", &TriviaQuizPanelButton::config);
    }
};

} // namespace game
