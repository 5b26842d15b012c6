/*
 * Declares a page that shows the challenge's progress as text and as a filled image, with one
 * button to close it. The shared header, sub-text and controller come from the base.
 */
#pragma once

#include "game/features/timed/TimeEventPage.h"

namespace game {

/// The challenge's progress; continue closes it.
class TimeEventInfoPanel : public TimeEventPage {
public:
    /// Also shows the progress.
    void Initialize(const engine::Ref<game::TimeLevelEventController>& controller) override;
    void LocalizeTexts() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        // The base fields are added first, so the header and sub-text stay described for this
        // page.
        TimeEventPage::DescribeFields(fields);
        fields.Add("_continueButton", &TimeEventInfoPanel::_continueButton)
            .Add("_fillImage", &TimeEventInfoPanel::_fillImage)
            .Add("_progressText", &TimeEventInfoPanel::_progressText)
            .Add("_continueButtonText", &TimeEventInfoPanel::_continueButtonText)
            .Add("_continueButtonKey", &TimeEventInfoPanel::_continueButtonKey);
    }

    engine::Ref<CustomButton> _continueButton;
    // Filled to completed over requested: 15 of 30 gives 0.5.
    engine::Ref<engine::Image> _fillImage;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _continueButtonText;
    // Translation key for `_continueButtonText`, read again at each language change.
    std::string _continueButtonKey;
};

} // namespace game
