#pragma once

#include "engine/storage/StoredPreferences.h"
#include "game/core/ui/UIPanel.h"

namespace game {

class CustomButton;
class LocalizationPinned;

/// The more-levels notice: shown once the levels run out; its OK quits the application.
///
/// Its own show and hide stand beside the base ones: through a `UIPanel` reference the base
/// ones run.
class MoreLevelsPanel : public UIPanel {
public:
    static constexpr const char* kOpenedKey = "IsMoreLevelsOpened";

    /// The panel initialisation, OK wired to `ClickOkBtn`, its text pinned to "OK" and
    /// `DescText` to "MORE_LEVELS".
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// The base show, then "IsMoreLevelsOpened" = 1.
    void ShowMoreLevelsPanel();
    /// The base hide.
    void HideMoreLevelsPanel() { UIPanel::HidePanel(); }
    /// Quits the application.
    void ClickOkBtn();

    /// Whether the notice has been shown (the stored flag is 1).
    static bool IsMoreLevelsOpened() {
        return engine::StoredPreferences::GetInt(kOpenedKey, 0) == 1;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("OkBtn", &MoreLevelsPanel::OkBtn).Add("DescText", &MoreLevelsPanel::DescText);
    }

    engine::Ref<CustomButton> OkBtn;
    engine::Ref<LocalizationPinned> DescText;
};

} // namespace game
