#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/sprites/Sprite.h"
#include "engine/util/Event.h"
#include "game/services/settings/SettingsType.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace game {

class GameManager;

/// An animated on-off switch for one stored setting: its knob slides between the on and off
/// holders, the state's objects and knob sprite follow, and a click stores the new state. A
/// click while the knob still slides is ignored.
class ToggleSettingsComponent : public engine::Component {
public:
    /// "SETTINGS_HAPTIC" is 1 (default 1).
    static bool IsHapticEnabled();
    static void SetIsHapticEnabled(bool isEnabled);

    /// Shows the opposite state with a 0.15 s slide and stores it.
    void Click();
    /// Shows the current state at once.
    void ClickInStart();
    /// The on and off texts from their keys, each only when its key is set.
    void UpdateLanguage();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("settingsType", &ToggleSettingsComponent::settingsType)
            .Add("toggle", &ToggleSettingsComponent::toggle)
            .Add("on", &ToggleSettingsComponent::on)
            .Add("off", &ToggleSettingsComponent::off)
            .Add("onObject", &ToggleSettingsComponent::onObject)
            .Add("offObject", &ToggleSettingsComponent::offObject)
            .Add("onBallImage", &ToggleSettingsComponent::onBallImage)
            .Add("offBallImage", &ToggleSettingsComponent::offBallImage)
            .Add("ballImage", &ToggleSettingsComponent::ballImage)
            .Add("onText", &ToggleSettingsComponent::onText)
            .Add("offText", &ToggleSettingsComponent::offText)
            .Add("onKey", &ToggleSettingsComponent::onKey)
            .Add("offKey", &ToggleSettingsComponent::offKey);
    }

    SettingsType settingsType = SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE;
    engine::Ref<engine::Transform> toggle;
    engine::Ref<engine::Transform> on;
    engine::Ref<engine::Transform> off;
    engine::Ref<engine::SceneObject> onObject;
    engine::Ref<engine::SceneObject> offObject;
    engine::Sprite onBallImage;
    engine::Sprite offBallImage;
    engine::Ref<engine::Image> ballImage;
    engine::Ref<engine::Text> onText;
    engine::Ref<engine::Text> offText;
    std::string onKey;
    std::string offKey;
    bool _isToggleOn = false;
    /// A slide is running.
    bool _isToggled = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ReadSetting() const;
    void StoreSetting(bool isOn) const;
    void ShowState(bool isOn, float seconds);

    engine::Ref<game::GameManager> root_;
    engine::ScopedSubscription languageSubscription_;
};

} // namespace game
