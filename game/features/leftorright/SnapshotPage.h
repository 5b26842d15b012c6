#pragma once

#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class Skeleton;
class Text;
} // namespace engine

namespace game {

class LeftOrRightLevel;
class LeftOrRightPanel;
class LeftOrRightSocialPage;

/// The page after the broadcast: the finished outfit with the counts reached. Moving on from it
/// completes the level, once, and fades the level's panel away.
class SnapshotPage : public CustomBehaviour {
public:
    static constexpr const char* LayerName = "HUD_2";

    /// Dresses the page's character and puts the page's own canvas on `LayerName`; shows the
    /// next button, or with automatic next levels opens the next-level panel 0.75 s later.
    void Init(const engine::Ref<LeftOrRightLevel>& level);
    /// The page's next button: presses the next-level panel's next button, whose next event
    /// completes the level (or completes it itself when the panel ignores the press).
    void ClickNextLevelButton();
    /// The next event's handler: the level completes and the panel fades out 0.55 s later.
    void NextLevel();
    bool IsLevelCompleted() const { return levelCompleted_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("leftOrRightSocialPage", &SnapshotPage::leftOrRightSocialPage)
            .Add("leftOrRightPanel", &SnapshotPage::leftOrRightPanel)
            .Add("panelCanvasGroup", &SnapshotPage::panelCanvasGroup)
            .Add("skeletonAnimation", &SnapshotPage::skeletonAnimation)
            .Add("viewText", &SnapshotPage::viewText)
            .Add("liveText", &SnapshotPage::liveText)
            .Add("heartText", &SnapshotPage::heartText)
            .Add("newRecordText", &SnapshotPage::newRecordText)
            .Add("viewTextBottom", &SnapshotPage::viewTextBottom)
            .Add("nextButton", &SnapshotPage::nextButton);
    }

    engine::Ref<LeftOrRightSocialPage> leftOrRightSocialPage;
    /// Faded and destroyed at the end.
    engine::Ref<LeftOrRightPanel> leftOrRightPanel;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<engine::Skeleton> skeletonAnimation;
    engine::Ref<engine::Text> viewText;
    engine::Ref<engine::Text> liveText;
    engine::Ref<engine::Text> heartText;
    engine::Ref<engine::Text> newRecordText;
    engine::Ref<engine::Text> viewTextBottom;
    engine::Ref<engine::Button> nextButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EndRoutine(float seconds);

    bool _isClicked = false;
    bool levelCompleted_ = false;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
