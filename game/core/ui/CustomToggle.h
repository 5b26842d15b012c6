#pragma once

#include "game/core/ui/CustomRaycaster.h"
#include "game/services/settings/SettingsType.h"

#include <functional>

namespace game {

/// A raycaster that flips a state on each click and reports the new state.
class CustomToggle : public CustomRaycaster {
public:
    using StateAction = std::function<void(bool)>;

    /// The base initialisation, stores `onClickAdditional` and makes `Click` the click action.
    void InitializeToggle(const engine::Ref<game::GameManager>& gameManager,
                          StateAction onClickAdditional);
    /// Flips `IsToggleEnabled` and reports the new state. A toggle clicked before
    /// `InitializeToggle` has no click action and does nothing.
    void Click();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomRaycaster::DescribeFields(fields);
        fields.Add("SettingsType", &CustomToggle::SettingsType);
    }

    /// Which setting the row stands for; set in the scene, not read by the toggle.
    game::SettingsType SettingsType = game::SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE;
    StateAction OnClickAdditional;
    bool IsToggleEnabled = false;
};

} // namespace game
