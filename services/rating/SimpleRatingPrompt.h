/*
 * Declares the three-button prompt, which is usable as it is and also the base of the starred
 * prompt.
 */
#pragma once

#include "engine/ui/Button.h"
#include "services/rating/RatingPromptBase.h"

namespace services {

/// The prompt with three buttons: rate, ask later and don't ask again.
class SimpleRatingPrompt : public RatingPromptBase {
public:
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> askLaterButton;
    engine::Ref<engine::Button> dontAskMeAgainButton;

    void OnValidate() override;
    void AskForRating(UserCallback userResultCallback) override;

    // Owner is the most derived prompt, so a subclass can add these fields to its own list; the
    // base's fields go in first.
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        RatingPromptBase::DescribeFields(fields);
        fields.Add("rateButton", &SimpleRatingPrompt::rateButton)
            .Add("askLaterButton", &SimpleRatingPrompt::askLaterButton)
            .Add("dontAskMeAgainButton", &SimpleRatingPrompt::dontAskMeAgainButton);
    }

protected:
    void OnDestroy() override;

private:
    void WireButtons(bool wire);

    // One token per button, kept from the binding in AskForRating until OnDestroy needs it to
    // unbind.
    engine::SubscriptionToken rateClick_ = 0;
    engine::SubscriptionToken askLaterClick_ = 0;
    engine::SubscriptionToken dontAskMeAgainClick_ = 0;
};

} // namespace services
