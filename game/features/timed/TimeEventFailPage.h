#pragma once

#include "game/features/timed/TimeEventPage.h"

namespace game {

/// The time ran out: shows the progress; continue ends the challenge, extra time asks for a
/// rewarded video worth one more hour.
class TimeEventFailPage : public TimeEventPage {
public:
    /// Also shows the progress.
    void Initialize(const engine::Ref<game::TimeLevelEventController>& controller) override;
    void LocalizeTexts() override;

    /// `ResetEventData`, then the page closes.
    void ClickContinue();
    /// `AddExtraTime` (1 hour), then the page closes.
    void ClickAddExtraTime();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TimeEventPage::DescribeFields(fields);
        fields.Add("_continueButton", &TimeEventFailPage::_continueButton)
            .Add("_addExtraTimeButton", &TimeEventFailPage::_addExtraTimeButton)
            .Add("_fillImage", &TimeEventFailPage::_fillImage)
            .Add("_progressText", &TimeEventFailPage::_progressText)
            .Add("_continueButtonText", &TimeEventFailPage::_continueButtonText)
            .Add("_continueButtonKey", &TimeEventFailPage::_continueButtonKey)
            .Add("_addExtraTimeButtonText", &TimeEventFailPage::_addExtraTimeButtonText)
            .Add("_addExtraTimeButtonKey", &TimeEventFailPage::_addExtraTimeButtonKey);
    }

    engine::Ref<CustomButton> _continueButton;
    engine::Ref<CustomButton> _addExtraTimeButton;
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _continueButtonText;
    std::string _continueButtonKey;
    engine::Ref<engine::Text> _addExtraTimeButtonText;
    std::string _addExtraTimeButtonKey;
};

} // namespace game
