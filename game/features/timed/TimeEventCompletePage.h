#pragma once

#include "game/features/timed/TimeEventPage.h"

namespace game {

/// The goal reached: the plain reward, or the doubled one after a rewarded video.
class TimeEventCompletePage : public TimeEventPage {
public:
    void Initialize(const engine::Ref<game::TimeLevelEventController>& controller) override;
    void LocalizeTexts() override;

    /// `GetReward` without an ad, then the page closes.
    void ClickGetReward();
    /// `GetReward` with an ad, then the page closes.
    void ClickGetRewardWithAd();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TimeEventPage::DescribeFields(fields);
        fields.Add("_getRewardButton", &TimeEventCompletePage::_getRewardButton)
            .Add("_getRewardWithAdButton", &TimeEventCompletePage::_getRewardWithAdButton)
            .Add("_getButtonText", &TimeEventCompletePage::_getButtonText)
            .Add("_getButtonTextKey", &TimeEventCompletePage::_getButtonTextKey)
            .Add("_doubleItText", &TimeEventCompletePage::_doubleItText)
            .Add("_doubleItKey", &TimeEventCompletePage::_doubleItKey);
    }

    engine::Ref<CustomButton> _getRewardButton;
    engine::Ref<CustomButton> _getRewardWithAdButton;
    engine::Ref<engine::Text> _getButtonText;
    std::string _getButtonTextKey;
    engine::Ref<engine::Text> _doubleItText;
    std::string _doubleItKey;
};

} // namespace game
