#pragma once

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "engine/util/Event.h"
#include "game/features/mission/LiveEventPanel.h"
#include "game/features/mission/PanelPopTweens.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class SceneObject;
class Text;
} // namespace engine

namespace game {

class ChristmasProgressionMenuPanelConnector;

/// The mission's progression menu: the reward track, one connector per reward, and the time
/// left. Opened for a reward that has just become due, it shakes that reward's lock; closing it
/// then plays the reward's star, raises `OnEventPanelClosed` and hands the reward out.
class ChristmasProgressionMenuPanel : public LiveEventPanel {
public:
    /// Seconds the star of a reward plays after the menu has closed.
    static constexpr float kStarAnimationSeconds = 2.f;

    /// Days, hours and minutes: 1 day, 3 hours and 7 minutes give "1:03:07".
    static std::string TimeLeftText(engine::TimeSpan timeLeft);

    /// Opens the menu over the track; `recentlyUnlockedItemId` (-1 for none) names the reward
    /// whose lock shakes, and `rewardDelegate` (may be empty) hands it out once the menu closes.
    void PopulateView(int recentlyUnlockedItemId, std::function<void()> rewardDelegate);
    /// The close button: shrinks the menu away, then plays the star of a reward whose lock shook.
    void CloseMenu();
    /// Waits the star's time, stops it, raises `OnEventPanelClosed` and hands the reward out.
    engine::Routine StopStarAnimation(engine::Ref<engine::Animator> starAnimator);

    /// Raised when the menu of a due reward has closed and its star has played.
    engine::Event<> OnEventPanelClosed;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        using Self = ChristmasProgressionMenuPanel;
        LiveEventPanel::DescribeFields(fields);
        fields.Add("_connectorList", &Self::_connectorList)
            .Add("_connectorStarAnimators", &Self::_connectorStarAnimators)
            .Add("_eventTimeLeftText", &Self::_eventTimeLeftText)
            .Add("_animationStartingPoint", &Self::_animationStartingPoint)
            .Add("_animationEndingPoint", &Self::_animationEndingPoint)
            .Add("_bgTransform", &Self::_bgTransform);
    }
    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        LiveEventPanel::DescribeOperations(list);
        list.Add("CloseMenu", &ChristmasProgressionMenuPanel::CloseMenu);
    }

    /// One per reward, in track order.
    std::vector<engine::Ref<game::ChristmasProgressionMenuPanelConnector>> _connectorList;
    /// One per connector, same order.
    std::vector<engine::Ref<engine::Animator>> _connectorStarAnimators;
    engine::Ref<engine::Text> _eventTimeLeftText;
    /// World positions the menu moves between when it opens and closes.
    engine::Vector3 _animationStartingPoint;
    engine::Vector3 _animationEndingPoint;
    engine::Ref<engine::SceneObject> _bgTransform;

protected:
    void OnDestroy() override;

private:
    std::function<void()> _currentRewardDelegate;
    PanelPopTweens _animationTweens;
    int _recentlyUnlockedItemId = -1;
};

} // namespace game
