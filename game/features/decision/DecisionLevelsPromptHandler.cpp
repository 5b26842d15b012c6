/*
 * Keeps a text matched to the level's prompt and the player's language. A step change stores a new
 * key and redraws, while a language change redraws from the stored key, so the key is what must be
 * kept and not the translated text.
 */
#include "game/features/decision/DecisionLevelsPromptHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/features/decision/DecisionLevelsManager.h"
#include "game/features/decision/DecisionsLevelBase.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(DecisionLevelsPromptHandler);

// Has to run before the level raises its first onStepChanged, or that prompt is missed. The level
// must not be null.
void DecisionLevelsPromptHandler::Init(const engine::Ref<DecisionsLevelBase>& decisionsLevelBase) {
    _decisionsLevelBase = decisionsLevelBase;
    stepChanged_ = engine::ScopedSubscription(
        decisionsLevelBase->onStepChanged,
        WeakHandler(*this, [](DecisionLevelsPromptHandler& self, const std::string& key) {
            self.SetText(key);
        }));
    manager_ = decisionsLevelBase->DecisionLevelsManager();
    // Without a manager the prompt still follows the steps but not a language change.
    if (manager_) {
        languageChanged_ = engine::ScopedSubscription(
            manager_->OnLanguageChanged, WeakAction(*this, &DecisionLevelsPromptHandler::UpdateText));
    }
}

void DecisionLevelsPromptHandler::OnDestroy() {
    stepChanged_.Disconnect();
    languageChanged_.Disconnect();
}

engine::Ref<engine::Text> DecisionLevelsPromptHandler::PromptText() {
    // Found on first use and then kept; a failed lookup is tried again on the next call.
    if (!_promptText) _promptText = GetComponent<engine::Text>();
    return _promptText;
}

void DecisionLevelsPromptHandler::SetText(const std::string& text) {
    _localizedKey = text;
    UpdateText();
}

void DecisionLevelsPromptHandler::UpdateText() {
    if (const auto prompt = PromptText()) {
        prompt->SetText(LocalizationManagerFV::GetTranslationByKey(_localizedKey));
    }
}

} // namespace game
