#pragma once

#include "engine/tween/Tween.h"
#include "game/core/CustomBehaviour.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "game/features/specials/SpecialLevelChapterButton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ScrollView;
class Transform;
} // namespace engine

namespace game {

/// A horizontal list of chapter buttons, rebuilt from the manager's chapters at every load:
/// completed chapters lead it (the last completed first), and it scrolls to the first locked
/// chapter. The completion panel's list glides there instead.
class SpecialLevelChapterScrolviewController : public CustomBehaviour {
public:
    using Chapter = std::shared_ptr<SpecialLevelChapter>;

    /// Clears the list, creates one button per chapter, moves the completed ones to the front,
    /// scrolls, then gives every button `onClick` and initialises it.
    void LoadScrollview(SpecialLevelChapterButton::ChapterAction onClick);
    /// `LoadScrollview` with the manager's chapter pick as the click action.
    void LoadScrollviewWithChapterPicks();
    /// Only the button of `chapter` selected.
    void ResfreshButtonsSelectedState(const Chapter& chapter);
    /// The completed button of the manager's current chapter moves to its place among the
    /// completed ones and its tick grows in.
    void TryScaleUpLatestCompletedChapter();
    /// The first button showing `chapter`; none when no button does.
    engine::Ref<SpecialLevelChapterButton> GetButtonByChapterData(const Chapter& chapter) const;
    /// At once for an ordinary list; the completion panel's list glides from 0.1 before.
    void AutoScrollTo(float x);
    /// The horizontal position over 1.5 s after 1 s, ease in-out sine.
    void ScrollToTarget(float x);
    void SetAsCompletionPanelScroll() { _isChapterCompletionPanelScroll = true; }
    const std::vector<Chapter>& GetAllSpecialChapters() const;
    std::vector<Chapter> GetAllLockedSpecialChapters() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("scrollviewContent", &SpecialLevelChapterScrolviewController::scrollviewContent)
            .Add("chapterButtonPrefab",
                 &SpecialLevelChapterScrolviewController::chapterButtonPrefab)
            .Add("scrollRect", &SpecialLevelChapterScrolviewController::scrollRect)
            .Add("normalizedXPositions",
                 &SpecialLevelChapterScrolviewController::normalizedXPositions);
    }

    engine::Ref<engine::Transform> scrollviewContent;
    /// Resource path of the button template.
    std::string chapterButtonPrefab;
    engine::Ref<engine::ScrollView> scrollRect;
    /// In chapter order, whatever the children's order.
    std::vector<engine::Ref<SpecialLevelChapterButton>> buttons;
    bool _isChapterCompletionPanelScroll = false;
    /// One horizontal scroll position per chapter position.
    std::vector<float> normalizedXPositions;
    engine::Ref<SpecialLevelChapterButton> _currentButton;

protected:
    void OnDestroy() override;

private:
    void Clear();
    engine::Tween scrollTween_;
};

} // namespace game
