#pragma once

#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopupBase.h"

#include <string>
#include <vector>

namespace game {

class CustomButton;

/// The language choice: one button per language, each named after a language of the
/// localization package; the current language's button carries the selection outline.
class LanguagePopup : public PopupBase {
public:
    LanguagePopup() { appearDuration = 0.15f; }

    /// `EnableSelectionOutline`, then `UpdateLanguage`.
    void Initialize() override;
    /// After the base. On: each language button wired to `SetLanguage` with its object's name,
    /// and `UpdateLanguage` on the root's language change; off: that subscription removed.
    void ToggleEvents(bool isToggled) override;
    /// `headerText` from `headerKey`; an empty key leaves it as it is.
    void UpdateLanguage() override;
    /// Hides `Language`.
    void ClickExit() override;

    /// The current language's button gets `languageSelectSprite` at full alpha; every other
    /// button no sprite and alpha 0.
    void EnableSelectionOutline();
    /// Stores the name under "CURRENT_LANGUAGE", makes it the package's language, announces the
    /// change to the game's texts, re-marks the buttons and raises the root's
    /// `OnLanguageChanged`. Choosing the current language does all of it again.
    void SetLanguage(const std::string& languageName);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("languageButtons", &LanguagePopup::languageButtons)
            .Add("languageSelectSprite", &LanguagePopup::languageSelectSprite)
            .Add("headerText", &LanguagePopup::headerText)
            .Add("headerKey", &LanguagePopup::headerKey);
    }

    std::vector<engine::Ref<CustomButton>> languageButtons;
    engine::Sprite languageSelectSprite;
    engine::Ref<engine::Text> headerText;
    std::string headerKey;

private:
    LanguageSubscription ownLanguageChange_;
};

} // namespace game
