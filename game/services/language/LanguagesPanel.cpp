/*
 * Uses the scene names of the language buttons as the language identifiers. At start each set
 * button is bound to SetLanguage with its own object's name, and the outline is placed by
 * comparing those names with the current language. A choice takes effect at the tap, while the
 * language-changed event waits for the panel to close.
 */
#include "game/services/language/LanguagesPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/ui/CustomButton.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(LanguagesPanel);

void LanguagesPanel::OnStart() {
    const auto& root = game::GameManager::Instance;
    for (const auto& button : LanguageBtns) {
        if (!button) continue;
        // The name is copied into the callback and passed on as the language, so renaming the
        // button's scene object changes what it selects.
        const std::string name = button->GetSceneObject()->Name();
        button->Initialize(
            root, WeakAction(*this, [name](LanguagesPanel& panel) { panel.SetLanguage(name); }));
    }
    // Both buttons just close: the choice was already applied at the tap, so there is nothing left
    // to confirm or undo.
    for (const auto& button : {closeBtn, okBtn}) {
        if (button) button->Initialize(root, WeakAction(*this, &LanguagesPanel::HidePanel));
    }
    // The panel starts hidden, so the label is looked up among inactive objects too.
    auto okText = okBtn ? okBtn->GetSceneObject()->GetComponentInChildren<engine::Text>(true)
                        : engine::Ref<engine::Text>();
    if (okText) okText->SetText(LocalizationManagerFV::GetTranslationByKey("OK"));
    if (TitleText) {
        TitleText->Key = "LANGUAGE";
        TitleText->SetText();
    }
}

void LanguagesPanel::ShowPanel() {
    UIPanel::ShowPanel();
    EnableSelectionOutline();
}

// The event is raised on every close, even when the language stayed the same.
void LanguagesPanel::HidePanel() {
    UIPanel::HidePanel();
    if (game::GameManager::Instance) game::GameManager::Instance->OnLanguageChanged.Raise();
}

void LanguagesPanel::EnableSelectionOutline() {
    // Indices 0 and 1 are both read below, so a shorter list would be read out of bounds.
    if (BtnOutlines.size() < 2) {
        engine::EngineLog::Error("LanguagesPanel: two outline materials are needed");
        return;
    }
    for (const auto& button : LanguageBtns) {
        auto image = button ? button->Image() : engine::Ref<engine::Image>();
        if (!image) continue;
        const bool isCurrent =
            button->GetSceneObject()->Name() == LocalizationManagerFV::CurrentLanguage();
        image->SetMaterial(BtnOutlines[isCurrent ? 1 : 0]);
    }
}

void LanguagesPanel::SetLanguage(const std::string& _language) {
    const auto& root = game::GameManager::Instance;
    if (!root || !root->LocalizationManagerFV) {
        engine::EngineLog::Error("LanguagesPanel: no game localization to change the language");
        return;
    }
    root->LocalizationManagerFV->SelectLanguage(_language);
    // Must follow the selection: the outline reads the current language back and would otherwise
    // stay on the previous button.
    EnableSelectionOutline();
}

} // namespace game
