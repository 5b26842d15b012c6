#pragma once

#include "engine/text/TimeSpan.h"
#include "game/features/mission/LiveEventPanel.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ChristmasProgressionMenuPanel;

/// The mission's counter on the game screen: the time left and the progress toward the next
/// reward of the track.
class ChristmasEventCounterPanel : public LiveEventPanel {
public:
    /// Days, hours and minutes: 1 day, 3 hours and 7 minutes give "1d  03h  07m".
    static std::string TimeLeftText(engine::TimeSpan timeLeft);
    /// The progress toward the next reward at a count of completed levels.
    struct Progress {
        std::string completed;
        std::string total;
        float fill = 0.f;
    };
    static Progress ProgressAt(int completedLevels);

    /// Fills the texts and the bar from the mission's count and time left.
    void PopulateView();
    /// Opens the progression menu with no reward to show.
    void OpenEventMenu();
    /// Opens the progression menu on a reward that has just become due; `rewardDelegate` hands
    /// it out once the menu has been closed.
    void OpenEventMenu(int grantedRewardIdForAnimation, std::function<void()> rewardDelegate);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LiveEventPanel::DescribeFields(fields);
        fields.Add("_eventTimeLeftText", &ChristmasEventCounterPanel::_eventTimeLeftText)
            .Add("_menuPanel", &ChristmasEventCounterPanel::_menuPanel)
            .Add("_completedLevelCountText", &ChristmasEventCounterPanel::_completedLevelCountText)
            .Add("_totalLevelCountText", &ChristmasEventCounterPanel::_totalLevelCountText)
            .Add("_completedLevelCountFillImage",
                 &ChristmasEventCounterPanel::_completedLevelCountFillImage);
    }

    engine::Ref<engine::Text> _eventTimeLeftText;
    /// The progression menu the UI root holds.
    engine::Ref<game::ChristmasProgressionMenuPanel> _menuPanel;
    engine::Ref<engine::Text> _completedLevelCountText;
    engine::Ref<engine::Text> _totalLevelCountText;
    engine::Ref<engine::Image> _completedLevelCountFillImage;
};

} // namespace game
