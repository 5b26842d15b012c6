#pragma once

#include "game/features/mission/LiveEventPanel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// How far the player is from the mission's start level.
class PreChristmasEventBar : public LiveEventPanel {
public:
    /// The fill for `currentLevelIndex` of `christmasEventStartLevel`: their ratio, 0 at index 0.
    static float FillOf(int currentLevelIndex, int christmasEventStartLevel);

    /// Shows both numbers and fills the bar to their ratio.
    void PopulateView(int currentLevelIndex, int christmasEventStartLevel);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        LiveEventPanel::DescribeFields(fields);
        fields.Add("_currentLevelText", &PreChristmasEventBar::_currentLevelText)
            .Add("_christmasEventStartLevel", &PreChristmasEventBar::_christmasEventStartLevel)
            .Add("_fillImage", &PreChristmasEventBar::_fillImage);
    }

    engine::Ref<engine::Text> _currentLevelText;
    engine::Ref<engine::Text> _christmasEventStartLevel;
    engine::Ref<engine::Image> _fillImage;
};

} // namespace game
