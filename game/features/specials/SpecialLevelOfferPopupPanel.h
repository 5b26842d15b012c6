#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class CustomButton;
class SpecialLevelChapterScrolviewController;

/// A chapter list with the chosen chapter's frame and one unlock button, shown by the hub's
/// offer-panel event.
class SpecialLevelOfferPopupPanel : public UIPanel {
public:
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shown with the list reloaded and the unlock button free or rewarded.
    void ShowPanel() override;

    /// Makes `chapter` current, shows the panel and presses that chapter's button.
    void PreparePopUpAndShow(const std::shared_ptr<SpecialLevelChapter>& chapter);
    /// The pressed chapter becomes current, framed and selected.
    void ButtonOnClick(const std::shared_ptr<SpecialLevelChapter>& chapter);
    void RefreshChapterFrame(const std::shared_ptr<SpecialLevelChapter>& chapter);
    void SetUnlockButtonToFree();
    void SetUnlockButtonToRewarded();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("unlockButton", &SpecialLevelOfferPopupPanel::unlockButton)
            .Add("closeButton", &SpecialLevelOfferPopupPanel::closeButton)
            .Add("chapterImage", &SpecialLevelOfferPopupPanel::chapterImage)
            .Add("chapterPromptText", &SpecialLevelOfferPopupPanel::chapterPromptText)
            .Add("scrolviewController", &SpecialLevelOfferPopupPanel::scrolviewController)
            .Add("UnlockNowLcl", &SpecialLevelOfferPopupPanel::UnlockNowLcl)
            .Add("VideoImg", &SpecialLevelOfferPopupPanel::VideoImg)
            .Add("chapterDifficultyLabel", &SpecialLevelOfferPopupPanel::chapterDifficultyLabel)
            .Add("chapterDifficultyText", &SpecialLevelOfferPopupPanel::chapterDifficultyText);
    }

    engine::Ref<CustomButton> unlockButton;
    engine::Ref<CustomButton> closeButton;
    engine::Ref<engine::Image> chapterImage;
    engine::Ref<engine::Text> chapterPromptText;
    engine::Ref<SpecialLevelChapterScrolviewController> scrolviewController;
    engine::Ref<engine::Text> UnlockNowLcl;
    engine::Ref<engine::Image> VideoImg;
    engine::Ref<engine::Image> chapterDifficultyLabel;
    engine::Ref<engine::Text> chapterDifficultyText;

protected:
    void OnDestroy() override;

private:
    void LoadList();

    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
