#pragma once

#include "game/features/timed/TimeEventPage.h"

namespace game {

/// The challenge offer: start accepts it, no-thanks turns it down; either closes the page.
class TimeEventOfferPage : public TimeEventPage {
public:
    void Initialize(const engine::Ref<game::TimeLevelEventController>& controller) override;
    /// The button texts through the localization package directly.
    void LocalizeTexts() override;

    /// `RequestEvent`, then the page closes.
    void ClickStart();
    /// The offer-rejected event when it has listeners, then the page closes.
    void ClickNoThanks();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TimeEventPage::DescribeFields(fields);
        fields.Add("_startButton", &TimeEventOfferPage::_startButton)
            .Add("_noThanksButton", &TimeEventOfferPage::_noThanksButton)
            .Add("_startButtonText", &TimeEventOfferPage::_startButtonText)
            .Add("_noThanksButtonText", &TimeEventOfferPage::_noThanksButtonText)
            .Add("_startTextKey", &TimeEventOfferPage::_startTextKey)
            .Add("_noThanksTextKey", &TimeEventOfferPage::_noThanksTextKey);
    }

    engine::Ref<CustomButton> _startButton;
    engine::Ref<CustomButton> _noThanksButton;
    engine::Ref<engine::Text> _startButtonText;
    engine::Ref<engine::Text> _noThanksButtonText;
    std::string _startTextKey;
    std::string _noThanksTextKey;
};

} // namespace game
