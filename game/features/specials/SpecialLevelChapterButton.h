#pragma once

#include "engine/math/Vector2.h"
#include "engine/util/Event.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <functional>
#include <memory>

namespace services {
struct PurchaseInfo;
} // namespace services

namespace game {

class SpecialLevelsManager;

/// A chapter in a chapter list: its picture, the rewarded badge while an unlock would cost a
/// video, a tick once completed, a selection frame and the difficulty label. A press runs the
/// list's click action with the chapter.
class SpecialLevelChapterButton : public CustomButton {
public:
    using ChapterAction = std::function<void(const std::shared_ptr<SpecialLevelChapter>&)>;

    /// The press runs `InvokeButtonClick` (the given action is not used), purchases are
    /// followed, then the state is shown.
    void Initialize(const engine::Ref<game::GameManager>& gameManager, Action onClick,
                    bool isActive = true) override;
    /// Picture, object name (prompt + " Button"), chapter, badge and a hidden tick.
    void PrepareButtonAtFirst(const std::shared_ptr<SpecialLevelChapter>& chapter);
    /// Completed: non-interactable with the tick. Otherwise the badge hides when the unlock is
    /// free or done, and the difficulty label is set.
    void CheckAndUpdateButtonState();
    /// The click action with the chapter, then the home-page click report.
    void InvokeButtonClick();
    void SetOnClick(ChapterAction action) { onClick = std::move(action); }
    void SetButtonSelected(bool isSelected);
    /// The tick grows in after 0.4 s, for the manager's current chapter only.
    void ScaleUpTween();
    void SetButtonAsCompleted();
    void SetButtonAsOpened();
    /// Hides the badge when the ultra pack was bought or the special-levels item is owned.
    void PurchaseCallBack(const services::PurchaseInfo& info, bool notifyUser, bool isRenewal);

    const std::shared_ptr<SpecialLevelChapter>& Chapter() const { return specialLevelChapter; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomButton::DescribeFields(fields);
        fields.Add("videoImage", &SpecialLevelChapterButton::videoImage)
            .Add("checkOnImage", &SpecialLevelChapterButton::checkOnImage)
            .Add("chapterImage", &SpecialLevelChapterButton::chapterImage)
            .Add("selectImage", &SpecialLevelChapterButton::selectImage)
            .Add("isOnOfferPanel", &SpecialLevelChapterButton::isOnOfferPanel)
            .Add("difficultyLabel", &SpecialLevelChapterButton::difficultyLabel)
            .Add("difficultyLabelText", &SpecialLevelChapterButton::difficultyLabelText);
    }

    engine::Ref<game::SpecialLevelsManager> SpecialLevelsManager;
    std::shared_ptr<SpecialLevelChapter> specialLevelChapter;
    engine::Ref<engine::Image> videoImage;
    engine::Ref<engine::Image> checkOnImage;
    engine::Ref<engine::Image> chapterImage;
    engine::Ref<engine::Image> selectImage;
    /// A button of the offer panel's list: no badge from `PrepareButtonAtFirst`.
    bool isOnOfferPanel = false;
    engine::Ref<engine::Image> difficultyLabel;
    engine::Ref<engine::Text> difficultyLabelText;
    ChapterAction onClick;
    /// The horizontal scroll position that brings this button into view (y is 1).
    engine::Vector2 NormalizedPositionInScrollView{0.f, 1.f};

protected:
    void OnDestroy() override;

private:
    engine::ScopedSubscription purchaseSubscription_;
};

} // namespace game
