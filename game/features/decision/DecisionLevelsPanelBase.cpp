/*
 * Ties a panel's setup and teardown to its being enabled and disabled, and gives panels shared
 * helpers for haptics, the heartbeat and captions.
 */
#include "game/features/decision/DecisionLevelsPanelBase.h"

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/tools/StringTools.h"
#include "game/features/decision/DecisionLevelsEffects.h"
#include "game/services/settings/SettingsPanel.h"

namespace game {

void DecisionLevelsPanelBase::OnEnable() {
    const auto& root = GameManager::Instance;
    // Looked up on each enable and set before Init and ToggleEvents, so both overrides can read
    // it; it is null when there is no root.
    DecisionLevelsManager = root ? root->DecisionLevelsManager : engine::Ref<game::DecisionLevelsManager>();
    Init();
    ToggleEvents(true);
}

void DecisionLevelsPanelBase::OnDisable() {
    // Dispose comes first, so an override of ToggleEvents(false) must not need anything that
    // Dispose has released.
    Dispose();
    ToggleEvents(false);
}

void DecisionLevelsPanelBase::Vibrate(services::VibrationType vibrationType) {
    SettingsPanel::TryVibrate(vibrationType);
}

engine::Sequence
DecisionLevelsPanelBase::PerformHeartBeatEffect(const engine::Ref<engine::Transform>& target,
                                                float prependInterval) {
    return DecisionLevelsEffects::PerformHeartBeatEffect(target, prependInterval);
}

void DecisionLevelsPanelBase::SetText(const std::string& localizedText,
                                      const engine::Ref<engine::Text>& text, bool isUpperCase) {
    if (!text) return;
    // The key is looked up as given and only the translation is upper-cased.
    auto translated = LocalizationManagerFV::GetTranslationByKey(localizedText);
    if (isUpperCase) translated = StringTools::ToUpper(translated);
    text->SetText(std::move(translated));
}

} // namespace game
