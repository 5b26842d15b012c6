#pragma once

#include "engine/util/Event.h"
#include "game/features/leftorright/LeftOrRightPanelBase.h"

#include <functional>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class RectTransform;
class Skeleton;
} // namespace engine

namespace game {

class AudioManager;
class LeftOrRightCategoryTab;
class LeftOrRightLevel;
class LeftOrRightSocialPage;
enum class ContentType;

/// A left-or-right level's panel: the row of six category tabs, the left and right buttons and
/// the curtains that open onto the social page. It starts inside its level, finds the level on
/// its first enable and then lives under the UI root until a screen change, the snapshot's fade
/// or the debug curtain run ends it.
class LeftOrRightPanel : public LeftOrRightPanelBase {
public:
    /// Social page off, tabs and buttons on; without a level among its ancestors the panel
    /// destroys itself. Otherwise the tabs show the level's step and the buttons take a choice.
    void Init() override;
    /// Dance music off (game music back when music is on) and the panel's object off.
    void Kill() override;
    void ToggleEvents(bool isToggled) override;
    void DestroyPanel();
    void ActivateSelection() { _canSelect = true; }
    void HandleClickLeft() { HandleClick(true); }
    void HandleClickRight() { HandleClick(false); }
    ContentType GetLeftContentType() const;
    ContentType GetRightContentType() const;
    void PerformSelection(bool isLeftSelected);
    /// The current tab moves to the step's, the step advances and the hub hands the choice to
    /// the level.
    void CompleteSelection(bool isLeftSelected);
    /// Curtain animation 1, then the social page with its music and animation 2, then
    /// `onComplete` and animation 3.
    void OpenUpCurtains(std::function<void()> onComplete);
    /// The debug run: the three curtain animations, then the level completes.
    void PlayCurtainTest();

    int CurrentStep() const;
    bool CanSelect() const { return _canSelect; }
    const std::vector<engine::Ref<LeftOrRightCategoryTab>>& CategoryTabs() const { return categoryTabs; }
    const engine::Ref<LeftOrRightCategoryTab>& CurrentTab() const { return currentTab_; }
    const engine::Ref<LeftOrRightSocialPage>& GetSocialPage() const { return socialPage; }
    const engine::Ref<LeftOrRightLevel>& CurrentLevel() const { return _currentLevel; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LeftOrRightPanelBase::DescribeFields(fields);
        fields.Add("curtainSkeleton", &LeftOrRightPanel::curtainSkeleton)
            .Add("tabLayout", &LeftOrRightPanel::tabLayout)
            .Add("socialPage", &LeftOrRightPanel::socialPage)
            .Add("categoryTabs", &LeftOrRightPanel::categoryTabs)
            .Add("leftButton", &LeftOrRightPanel::leftButton)
            .Add("rightButton", &LeftOrRightPanel::rightButton)
            .Add("danceSound", &LeftOrRightPanel::danceSound)
            .Add("playTestCurtain", &LeftOrRightPanel::playTestCurtain);
    }

    /// The curtains: animations 1, 2 and 3 in order.
    engine::Ref<engine::Skeleton> curtainSkeleton;
    engine::Ref<engine::RectTransform> tabLayout;
    engine::Ref<LeftOrRightSocialPage> socialPage;
    /// The tabs in step order.
    std::vector<engine::Ref<LeftOrRightCategoryTab>> categoryTabs;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    /// The social page's music.
    engine::Ref<engine::AudioSource> danceSound;
    /// Debug: the curtain run replaces the social page.
    bool playTestCurtain = false;

private:
    void HandleClick(bool isLeft);
    ContentType ContentTypeOf(bool isLeft) const;
    void ShowDressingControls(bool isShown);
    bool IsMusicOn();
    /// Curtain animation `index` once, then `next`.
    void PlayCurtain(int index, std::function<void(LeftOrRightPanel&)> next);

    engine::Ref<LeftOrRightCategoryTab> currentTab_;
    engine::Ref<LeftOrRightLevel> _currentLevel;
    bool _canSelect = false;
    engine::Ref<game::AudioManager> _audioManager;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
