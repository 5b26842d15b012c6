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
class LocalizationPinned;

/// A chapter's card shown by the hub's popup-panel event: unlock, or in the free offer mode
/// play an unlocked chapter and learn the level that unlocks a locked one.
class PopupPanel : public UIPanel {
public:
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// Hidden, then the gameplay canvas on again.
    void HidePanel() override;

    /// Fills the card with `chapter` (it becomes the manager's current chapter), lays it out,
    /// shows it and switches the gameplay canvas off.
    void PreparePopUpAndShow(const std::shared_ptr<SpecialLevelChapter>& chapter);
    /// Outside the free mode only unlocking is offered; in it, play or the unlock level.
    void PreparePanel();
    /// "UNLOCKS_AT" and the level that unlocks the chapter.
    void PrepareInfoText();
    /// On an offer level in the game, else the chapter's stored unlock.
    bool CheckIsUnlockedSpecialChapter() const;
    /// The lock and unlock button for a locked chapter, the play button for an unlocked one.
    void SetActiveButtons(bool isUnlocked);
    void SwitchBackground(bool isLong);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("unlockButton", &PopupPanel::unlockButton)
            .Add("playButton", &PopupPanel::playButton)
            .Add("closeButton", &PopupPanel::closeButton)
            .Add("chapterImage", &PopupPanel::chapterImage)
            .Add("longBackground", &PopupPanel::longBackground)
            .Add("shortBackground", &PopupPanel::shortBackground)
            .Add("lockImage", &PopupPanel::lockImage)
            .Add("videoImg", &PopupPanel::videoImg)
            .Add("chapterPromptText", &PopupPanel::chapterPromptText)
            .Add("infoText", &PopupPanel::infoText)
            .Add("UnlockNowLcl", &PopupPanel::UnlockNowLcl)
            .Add("chapterDifficultyLabel", &PopupPanel::chapterDifficultyLabel)
            .Add("chapterDifficultyText", &PopupPanel::chapterDifficultyText)
            .Add("NoThanksLcl", &PopupPanel::NoThanksLcl);
    }

    engine::Ref<CustomButton> unlockButton;
    engine::Ref<CustomButton> playButton;
    engine::Ref<CustomButton> closeButton;
    engine::Ref<engine::Image> chapterImage;
    engine::Ref<engine::Image> longBackground;
    engine::Ref<engine::Image> shortBackground;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> videoImg;
    engine::Ref<engine::Text> chapterPromptText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> UnlockNowLcl;
    engine::Ref<engine::Image> chapterDifficultyLabel;
    engine::Ref<engine::Text> chapterDifficultyText;
    engine::Ref<LocalizationPinned> NoThanksLcl;
    std::shared_ptr<SpecialLevelChapter> currentSpecialLevelChapter;

    /// World positions of the free mode's layout.
    static constexpr float kFreeUnlockButtonY = -527.f;
    static constexpr float kFreeCloseButtonY = -739.f;

protected:
    void OnDestroy() override;

private:
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
