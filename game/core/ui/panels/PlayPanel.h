#pragma once

#include "game/core/ui/UIPanel.h"

namespace game {

class CustomButton;
class LocalizationPinned;

/// The home page's button back into the game.
class PlayPanel : public UIPanel {
public:
    /// The panel initialisation, the button wired to `ShowGameIn`, its text pinned to "BACK".
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Back from the home page: normal mode, the level started and the game shown, and the
    /// special-level screen closed.
    void ShowGameIn();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("playButton", &PlayPanel::playButton).Add("PlayBtnLcl", &PlayPanel::PlayBtnLcl);
    }

    engine::Ref<CustomButton> playButton;
    engine::Ref<LocalizationPinned> PlayBtnLcl;
};

} // namespace game
