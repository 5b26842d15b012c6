#include "game/core/popups/LanguagePopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/CustomButton.h"


namespace game {

QUIMBLY_REGISTER_COMPONENT(LanguagePopup);

void LanguagePopup::Initialize() {
    EnableSelectionOutline();
    UpdateLanguage();
}

void LanguagePopup::ToggleEvents(bool isToggled) {
    PopupBase::ToggleEvents(isToggled);
    if (!isToggled) {
        ownLanguageChange_.Unsubscribe();
        return;
    }
    for (const auto& button : languageButtons) {
        if (!button) continue;
        std::string name = button->GetSceneObject()->Name();
        button->Initialize(
            Root(), WeakAction(*this, [name](LanguagePopup& popup) { popup.SetLanguage(name); }),
            true);
    }
    ownLanguageChange_.Subscribe(Bound(&LanguagePopup::UpdateLanguage));
}

void LanguagePopup::UpdateLanguage() {
    TranslateUnlessEmpty(headerText, headerKey);
}

void LanguagePopup::ClickExit() {
    RaiseHidePopup(PopupType::Language);
}

void LanguagePopup::EnableSelectionOutline() {
    for (const auto& button : languageButtons) {
        auto image = button ? button->Image() : engine::Ref<engine::Image>();
        if (!image) continue;
        bool isCurrent =
            button->GetSceneObject()->Name() == LocalizationManagerFV::CurrentLanguage();
        image->SetSprite(isCurrent ? languageSelectSprite : engine::Sprite{});
        image->SetAlpha(isCurrent ? 1.f : 0.f);
    }
}

void LanguagePopup::SetLanguage(const std::string& languageName) {
    auto root = Root();
    if (root && root->LocalizationManagerFV) {
        root->LocalizationManagerFV->SelectLanguage(languageName);
    } else {
        engine::EngineLog::Error("LanguagePopup: no game localization to change the language");
    }
    EnableSelectionOutline();
    if (root) root->OnLanguageChanged.Raise();
}

} // namespace game
