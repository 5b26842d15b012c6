#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/sprites/Sprite.h"
#include "game/core/ui/UIPanel.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace game {

class CustomButton;
class LocalizationPinned;

/// A full-screen panel that promotes one of four of the publisher's games, drawn by weight
/// (70 %, 10 %, 10 %, 10 %) each time it shows; its button opens the game's store link and
/// reports the impression. The UI root initialises it; nothing in the game opens it.
class CrossPromoBigPanel : public UIPanel {
public:
    /// The panel's own initialisation: the button's action and the two pinned texts' terms.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shows the panel, then draws the slot and maps its promotion.
    void ShowPanel() override;
    /// Opens `link` (web and store addresses only) and sends the impression request.
    void ClickButton();
    void ClickNoThanksBtn();
    /// The last normal level played is at least the second-to-last of the list.
    bool IsAvailable() const;

    /// The slot k whose ratio k is at most `roll` and whose ratio k + 1 is above it; the last
    /// slot for a roll past the ratios.
    static int SlotForRoll(int roll, const std::vector<int>& ratios);
    /// http, https and the stores' own schemes.
    static bool IsOpenableLink(std::string_view url);
    /// Shows slot `slot`: its sprite on the first thumbnail and its promotion's links kept.
    void ShowSlot(int slot);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("letsPlayBtn", &CrossPromoBigPanel::letsPlayBtn)
            .Add("thumbnails", &CrossPromoBigPanel::thumbnails)
            .Add("thumbSprs", &CrossPromoBigPanel::thumbSprs)
            .Add("OurOtherGamesLcl", &CrossPromoBigPanel::OurOtherGamesLcl)
            .Add("LetsPlayLcl", &CrossPromoBigPanel::LetsPlayLcl);
    }

    engine::Ref<game::CustomButton> letsPlayBtn;
    std::vector<engine::Ref<engine::Image>> thumbnails;
    std::vector<engine::Sprite> thumbSprs;
    std::string link;
    std::string impression;
    engine::Ref<game::LocalizationPinned> OurOtherGamesLcl;
    engine::Ref<game::LocalizationPinned> LetsPlayLcl;
    std::vector<std::string> AppArrayAnd{"Game_0_And", "Game_1_And", "Game_2_And", "Game_3_And"};
    std::vector<std::string> AppArrayiOS{"Game_0_iOS", "Game_1_iOS", "Game_2_iOS", "Game_3_iOS"};
    std::vector<std::string> AppArraySelected;
    std::vector<int> Ratios{0, 70, 80, 90, 100};
};

} // namespace game
