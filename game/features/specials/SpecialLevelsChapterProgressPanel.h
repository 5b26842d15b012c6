#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>
#include <vector>

namespace game {

class SpecialLevelChapterProgressBar;

/// The chapter's progress while it is played: shown when the level type becomes special,
/// advanced at each level load, hidden in normal mode and on the home page.
class SpecialLevelsChapterProgressPanel : public UIPanel {
public:
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;

    /// Keeps the chapter, hands it to the bar (hidden in difficulty mode) and shows the panel.
    void SetSpecialChapterAndShowPanel(const std::shared_ptr<SpecialLevelChapter>& chapter);
    /// The bar at the level about to be played: completed levels + 1.
    void SetProgressBar();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("progressBar", &SpecialLevelsChapterProgressPanel::progressBar);
    }

    std::shared_ptr<SpecialLevelChapter> specialLevelChapter;
    engine::Ref<SpecialLevelChapterProgressBar> progressBar;

protected:
    void OnDestroy() override;

private:
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
