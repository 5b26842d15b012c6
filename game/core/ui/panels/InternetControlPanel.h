#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

class CustomButton;
class LocalizationPinned;

/// The panel form of the no-internet notice (the live notice is the popup). Its OK hides it
/// only while the device reports internet reachability.
class InternetControlPanel : public UIPanel {
public:
    /// The panel initialisation, OK wired to `TryToHide`, `Desc` pinned to "NO_INTERNET" and
    /// `OK` to "OK".
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shows the panel.
    void TryToShow();
    /// Hides the panel while online; nothing offline.
    void TryToHide();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("okBtn", &InternetControlPanel::okBtn)
            .Add("Desc", &InternetControlPanel::Desc)
            .Add("OK", &InternetControlPanel::OK);
    }

    engine::Ref<CustomButton> okBtn;
    engine::Ref<LocalizationPinned> Desc;
    engine::Ref<LocalizationPinned> OK;
};

} // namespace game
