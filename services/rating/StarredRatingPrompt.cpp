/*
 * Adds a star choice in front of the rate button. A request clears the earlier choice; a star's
 * click then enables rating, compares the count with the minimum and redraws the row. The answer
 * is decided later, when rate is pressed, from the flag the last chosen star left.
 */
#include "services/rating/StarredRatingPrompt.h"

#include "engine/assets/ComponentRegistry.h"
#include "services/rating/Plaudo.h"

#include <algorithm>
#include <stdexcept>

namespace services {

QUIMBLY_REGISTER_COMPONENT(StarredRatingPrompt);

void StarredRatingPrompt::OnValidate() {
    SimpleRatingPrompt::OnValidate();
    const auto& logger = Plaudo::Instance().Logger();
    if (starButtons.empty())
        logger.Error("starButtons cannot be null.",
                     std::invalid_argument("starButtons cannot be null."));
    else if (starButtons.size() != kDefaultStarCount)
        logger.Warn("starButtons count is 5 by default, is there a missing reference?");
}

void StarredRatingPrompt::AskForRating(UserCallback userResultCallback) {
    // The base wires the buttons first; the reset below then disables rate until a star is
    // clicked.
    SimpleRatingPrompt::AskForRating(std::move(userResultCallback));
    Toggle(-1);
    allowReview = false;
    if (rateButton) rateButton->SetInteractable(false);
}

void StarredRatingPrompt::OnWantToRate() {
    Answer(allowReview ? UserResponse::WillRate : UserResponse::DontAskMeAgain);
}

void StarredRatingPrompt::Toggle(const engine::Ref<StarRatingButton>& button) {
    const auto found = std::find(starButtons.begin(), starButtons.end(), button);
    // An empty or unlisted star is logged and leaves the earlier choice untouched.
    if (!button || found == starButtons.end()) {
        Plaudo::Instance().Logger().Error(
            "Toggled StarRatingButton is not listed under starButtons.",
            std::invalid_argument("Toggled StarRatingButton is not listed under starButtons."));
        return;
    }
    const int index = static_cast<int>(found - starButtons.begin());
    if (rateButton) rateButton->SetInteractable(true);
    const auto config = Plaudo::Config();
    // Without a config the struct's own default of 4 applies.
    const int minimum = config ? config->MinimumStarsRequired : PlaudoConfig{}.MinimumStarsRequired;
    // The index starts at 0, so with a minimum of 4 the fourth star (index 3) gives 4 >= 4 and
    // allows the review, while the third gives 3 and does not.
    allowReview = index + 1 >= minimum;
    Toggle(index);
}

void StarredRatingPrompt::Toggle(int buttonIndex) {
    for (int i = 0; i < static_cast<int>(starButtons.size()); ++i)
        if (starButtons[i]) starButtons[i]->Toggle(i <= buttonIndex);
}

} // namespace services
