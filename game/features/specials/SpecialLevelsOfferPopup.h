#pragma once

#include "game/core/popups/PopupBase.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class CustomButton;
class LocalizationPinned;

/// The chapter offer popup (`SpecialLevelsOffer`): a locked chapter's title, picture and
/// difficulty with an unlock button that reads "PLAY" without the rewarded badge when the
/// unlock is free (item owned or a mission unlock bonus left), "UNLOCK_NOW" otherwise. The
/// opener fills it with `PreparePopUpAndShow` right after raising it.
class SpecialLevelsOfferPopup : public PopupBase {
public:
    SpecialLevelsOfferPopup() { appearDuration = 0.15f; }

    /// "NO_THANKS" pinned; the close button runs `ClickExit`.
    void Initialize() override;
    /// The base's subscriptions and the unlock button's `UnlockLevel`, added or removed together.
    void ToggleEvents(bool isToggled) override;
    /// The gameplay canvas on again, then the popup hidden.
    void ClickExit() override;

    /// Fills the popup with `chapter`, makes it the manager's current chapter and switches the
    /// gameplay canvas off.
    void PreparePopUpAndShow(const std::shared_ptr<SpecialLevelChapter>& chapter);
    /// The manager's unlock of the current chapter, then `ClickExit` (also while a rewarded video
    /// plays).
    void UnlockLevel();

    const std::shared_ptr<SpecialLevelChapter>& CurrentChapter() const {
        return _currentSpecialLevelChapter;
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("closeButton", &SpecialLevelsOfferPopup::closeButton)
            .Add("unlockButton", &SpecialLevelsOfferPopup::unlockButton)
            .Add("chapterDifficultyText", &SpecialLevelsOfferPopup::chapterDifficultyText)
            .Add("chapterImage", &SpecialLevelsOfferPopup::chapterImage)
            .Add("chapterDifficultyLabel", &SpecialLevelsOfferPopup::chapterDifficultyLabel)
            .Add("chapterPromptText", &SpecialLevelsOfferPopup::chapterPromptText)
            .Add("unlockNowLcl", &SpecialLevelsOfferPopup::unlockNowLcl)
            .Add("noThanksLcl", &SpecialLevelsOfferPopup::noThanksLcl)
            .Add("videoImg", &SpecialLevelsOfferPopup::videoImg);
    }

    engine::Ref<CustomButton> closeButton;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Text> chapterDifficultyText;
    engine::Ref<engine::Image> chapterImage;
    engine::Ref<engine::Image> chapterDifficultyLabel;
    engine::Ref<engine::Text> chapterPromptText;
    /// The unlock button's text.
    engine::Ref<engine::Text> unlockNowLcl;
    engine::Ref<LocalizationPinned> noThanksLcl;
    /// The rewarded badge.
    engine::Ref<engine::Image> videoImg;

private:
    std::shared_ptr<SpecialLevelChapter> _currentSpecialLevelChapter;
    ClickSubscription unlockClick_;
};

} // namespace game
