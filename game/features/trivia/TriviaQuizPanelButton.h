#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/trivia/TriviaQuizLevelConfig.h"

namespace game {

class TriviaQuizContentPanel;

/// The game screen's trivia button: shown from the mode's unlock level on, it opens the chapter
/// list.
class TriviaQuizPanelButton : public CustomBehaviour {
public:
    /// Shown when the level number has reached the unlock level (and that is not negative).
    void TryAppear();
    /// Shows or hides the button's image object.
    void Activate(bool isActive);
    /// "TriviaButtonClick", a vibration, the chapter list shown at the player's chapter.
    void ShowPanel();
    void ToggleEvents(bool isToggled);
    engine::Ref<game::TriviaQuizContentPanel> TriviaQuizContentPanel() const;
    const game::TriviaQuizLevelConfig& TriviaQuizLevelConfig() const { return config; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("buttonImage", &TriviaQuizPanelButton::buttonImage)
            .Add("panelAppearButton", &TriviaQuizPanelButton::panelAppearButton);
    }

    engine::Ref<engine::SceneObject> buttonImage;
    engine::Ref<engine::Button> panelAppearButton;
    /// A copy of the shared trivia configuration, refreshed when the button starts and before
    /// each appearance check.
    game::TriviaQuizLevelConfig config;

protected:
    void OnStart() override;
    void OnDisable() override { ToggleEvents(false); }

private:
    void RefreshConfig();

    engine::ScopedSubscription click_;
    engine::ScopedSubscription levelCompleted_;
    engine::Ref<game::GameManager> root_;
};

} // namespace game
