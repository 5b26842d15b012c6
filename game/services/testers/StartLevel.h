#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/util/Event.h"

#include <string>

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace game {

class CustomButton;
class EventManager;
class LevelManager;

/// The testers' hidden level jumper: touching the screen with three fingers opens it; a typed
/// level number, or the previous and next buttons, start that level at once. Its delete button
/// removes every stored preference without asking. Inert unless `TesterAccess` is open.
class StartLevel : public engine::Component {
public:
    /// Starts level number `levelNumber` (1-based) of the main list; a number below 1 starts
    /// level 1.
    void JumpToLevel(int levelNumber);
    /// The enter button: the typed number, raised to 0 when negative; text that is not a whole
    /// number does nothing.
    void JumpToTypedLevel();
    void JumpToPreviousLevel();
    /// Counts one mission level, then the next level.
    void JumpToNextLevel();
    void DeleteAllPreferences();
    /// The current level's name (from the backup list once the main list has looped).
    std::string LevelName() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("rootPanel", &StartLevel::rootPanel)
            .Add("InputField", &StartLevel::InputField)
            .Add("Enter", &StartLevel::Enter)
            .Add("PrevBtn", &StartLevel::PrevBtn)
            .Add("NextBtn", &StartLevel::NextBtn)
            .Add("DeletePrefsBtn", &StartLevel::DeletePrefsBtn)
            .Add("closeButton", &StartLevel::closeButton)
            .Add("CurrentLevelName", &StartLevel::CurrentLevelName);
    }

    engine::Ref<engine::SceneObject> rootPanel;
    engine::Ref<engine::InputField> InputField;
    engine::Ref<game::CustomButton> Enter;
    engine::Ref<game::CustomButton> PrevBtn;
    engine::Ref<game::CustomButton> NextBtn;
    engine::Ref<game::CustomButton> DeletePrefsBtn;
    engine::Ref<game::CustomButton> closeButton;
    engine::Ref<engine::Text> CurrentLevelName;
    engine::Ref<game::LevelManager> LevelManager;
    bool isTouched = false;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowLevelName();
    int CurrentLevelNumber() const;

    bool isActive_ = false;
    // Declared before the subscription, so the hub outlives it.
    engine::Ref<game::EventManager> hub_;
    engine::ScopedSubscription levelCreated_;
};

} // namespace game
