#pragma once

#include "engine/assets/FieldCodec.h"
#include "game/core/ui/UIPanel.h"

#include <string>
#include <vector>

namespace game {

class CustomButton;
class LocalizationPinned;

/// The language list: one button per language, its scene object named after the language as the
/// localization package names it. The chosen language is stored and applied at once and its
/// button outlined; the rest of the game re-translates when the panel closes.
class LanguagesPanel : public UIPanel {
public:
    /// Shows the panel, then outlines the current language's button.
    void ShowPanel() override;
    /// Hides the panel, then raises the root's language-changed event.
    void HidePanel() override;
    /// Stores `_language` under "CURRENT_LANGUAGE", makes it the package's language, announces
    /// the change to the game-side localization, then moves the outline.
    void SetLanguage(const std::string& _language);
    /// Every language button gets material 0; the current language's button material 1.
    void EnableSelectionOutline();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("closeBtn", &LanguagesPanel::closeBtn)
            .Add("okBtn", &LanguagesPanel::okBtn)
            .Add("TitleText", &LanguagesPanel::TitleText)
            .Add("LanguageBtns", &LanguagesPanel::LanguageBtns)
            .Add("BtnOutlines", &LanguagesPanel::BtnOutlines);
    }

    engine::Ref<game::CustomButton> closeBtn;
    engine::Ref<game::CustomButton> okBtn;
    engine::Ref<game::LocalizationPinned> TitleText;
    std::vector<engine::Ref<game::CustomButton>> LanguageBtns;
    /// Material names: 0 normal, 1 selected.
    std::vector<std::string> BtnOutlines;

protected:
    void OnStart() override;
};

} // namespace game
