#include "game/services/settings/ToggleSettingsComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/services/settings/SettingsPanel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ToggleSettingsComponent);

namespace toggle_settings_component {
constexpr float kSlideSeconds = 0.15f;
} // namespace toggle_settings_component

bool ToggleSettingsComponent::IsHapticEnabled() {
    return SettingsPanel::IsHapticEnabled();
}

void ToggleSettingsComponent::SetIsHapticEnabled(bool isEnabled) {
    SettingsPanel::SetIsHapticEnabled(isEnabled);
}

bool ToggleSettingsComponent::ReadSetting() const {
    const auto audio = root_ ? root_->AudioManager : engine::Ref<game::AudioManager>();
    switch (settingsType) {
    case SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE:
        return audio && audio->IsMusicAudioSourceEnabled();
    case SettingsType::SETTINGS_LEVEL_AUDIO_SOURCE:
        return audio && audio->IsLevelAudioSourceEnabled();
    case SettingsType::SETTINGS_HAPTIC:
        return IsHapticEnabled();
    }
    return false;
}

void ToggleSettingsComponent::StoreSetting(bool isOn) const {
    const auto audio = root_ ? root_->AudioManager : engine::Ref<game::AudioManager>();
    switch (settingsType) {
    case SettingsType::SETTINGS_MUSIC_AUDIO_SOURCE:
        if (!audio) return;
        audio->SetIsMusicAudioSourceEnabled(isOn);
        audio->SetMusicAudioSourceState(isOn);
        return;
    case SettingsType::SETTINGS_LEVEL_AUDIO_SOURCE:
        if (!audio) return;
        audio->SetIsLevelAudioSourceEnabled(isOn);
        audio->SetLevelAudioSourceState(isOn);
        return;
    case SettingsType::SETTINGS_HAPTIC:
        SetIsHapticEnabled(isOn);
        return;
    }
}

void ToggleSettingsComponent::OnEnable() {
    root_ = GameManager::Instance;
    _isToggleOn = ReadSetting();
    ClickInStart();
    UpdateLanguage();
    if (root_) {
        languageSubscription_ =
            engine::ScopedSubscription(root_->OnLanguageChanged, [this] { UpdateLanguage(); });
    }
}

void ToggleSettingsComponent::OnDisable() {
    languageSubscription_.Disconnect();
}

void ToggleSettingsComponent::OnDestroy() {
    languageSubscription_.Disconnect();
    root_.Reset();
}

void ToggleSettingsComponent::ClickInStart() {
    ShowState(_isToggleOn, 0.f);
}

void ToggleSettingsComponent::Click() {
    if (_isToggled) return;
    _isToggled = true;
    ShowState(!_isToggleOn, toggle_settings_component::kSlideSeconds);
    _isToggleOn = !_isToggleOn;
    StoreSetting(_isToggleOn);
}

void ToggleSettingsComponent::ShowState(bool isOn, float seconds) {
    if (onObject) onObject->SetActive(isOn);
    if (offObject) offObject->SetActive(!isOn);
    if (ballImage) ballImage->SetSprite(isOn ? onBallImage : offBallImage);
    const auto& holder = isOn ? on : off;
    if (!toggle || !holder) {
        _isToggled = false;
        return;
    }
    toggle->SetParent(holder);
    if (seconds <= 0.f) {
        auto position = toggle->LocalPosition();
        toggle->SetLocalPosition({0.f, position.y, position.z});
        _isToggled = false;
        return;
    }
    engine::Tween::MoveLocal(toggle, engine::VectorAxis::X, 0.f, seconds)
        .SetEase(engine::EaseType::InOutSine)
        .OnComplete(
            WeakAction(*this, [](ToggleSettingsComponent& self) { self._isToggled = false; }));
}

void ToggleSettingsComponent::UpdateLanguage() {
    if (onText && !onKey.empty())
        onText->SetText(LocalizationManagerFV::GetTranslationByKey(onKey));
    if (offText && !offKey.empty())
        offText->SetText(LocalizationManagerFV::GetTranslationByKey(offKey));
}

} // namespace game
