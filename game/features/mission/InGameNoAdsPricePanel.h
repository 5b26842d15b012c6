#pragma once

#include "engine/text/TimeSpan.h"
#include "game/features/mission/LiveEventPanel.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// The time left of the timed no-ads reward.
class InGameNoAdsPricePanel : public LiveEventPanel {
public:
    /// Days, hours and minutes: 0 days, 5 hours and 9 minutes give "0d:05h:09m".
    static std::string TimeLeftText(engine::TimeSpan timeLeft);

    /// Shows the reward's time left.
    void PopulateView();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LiveEventPanel::DescribeFields(fields);
        fields.Add("_timeLeftText", &InGameNoAdsPricePanel::_timeLeftText);
    }

    engine::Ref<engine::Text> _timeLeftText;
};

} // namespace game
