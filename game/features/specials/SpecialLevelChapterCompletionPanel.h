#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

#include <vector>

namespace game {

class LocalizationPinned;
class SpecialLevelChapterScrolviewController;

/// After a chapter's last level: the chapter list with the completed chapters in front, the
/// just completed one's tick growing in, gliding to the first locked chapter.
class SpecialLevelChapterCompletionPanel : public UIPanel {
public:
    /// The labels pinned, the list loaded and marked as the completion panel's; shows on the
    /// hub's completion event and hides on reset-screen.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// The list reloaded, then shown.
    void ShowPanel() override;
    void TryScaleUpLatestCompletedChapter();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("scrolviewController", &SpecialLevelChapterCompletionPanel::scrolviewController)
            .Add("ChapterCompletedLcl", &SpecialLevelChapterCompletionPanel::ChapterCompletedLcl)
            .Add("OtherSpecialLevelsLcl",
                 &SpecialLevelChapterCompletionPanel::OtherSpecialLevelsLcl)
            .Add("BackButtonText", &SpecialLevelChapterCompletionPanel::BackButtonText);
    }

    engine::Ref<SpecialLevelChapterScrolviewController> scrolviewController;
    engine::Ref<LocalizationPinned> ChapterCompletedLcl;
    engine::Ref<LocalizationPinned> OtherSpecialLevelsLcl;
    engine::Ref<LocalizationPinned> BackButtonText;

protected:
    void OnDestroy() override;

private:
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
