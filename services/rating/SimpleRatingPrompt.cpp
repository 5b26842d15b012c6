/*
 * Connects three buttons to the answers of the base prompt. Asking stores the callback and then
 * binds the clicks; destruction unbinds them before the base drops its animator subscription.
 */
#include "services/rating/SimpleRatingPrompt.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/ButtonClickBinding.h"
#include "services/rating/Plaudo.h"

#include <stdexcept>

namespace services {

QUIMBLY_REGISTER_COMPONENT(SimpleRatingPrompt);

void SimpleRatingPrompt::OnValidate() {
    RatingPromptBase::OnValidate();
    const auto& logger = Plaudo::Instance().Logger();
    for (const auto& [button, message] :
         {std::pair{rateButton, "rateButton cannot be null."},
          std::pair{askLaterButton, "askLaterButton cannot be null."},
          std::pair{dontAskMeAgainButton, "dontAskMeAgainButton cannot be null."}}) {
        if (!button) logger.Error(message, std::invalid_argument(message));
    }
}

void SimpleRatingPrompt::AskForRating(UserCallback userResultCallback) {
    // The callback is stored before the buttons are live, so a click cannot come ahead of it.
    RatingPromptBase::AskForRating(std::move(userResultCallback));
    WireButtons(true);
}

void SimpleRatingPrompt::OnDestroy() {
    WireButtons(false);
    RatingPromptBase::OnDestroy();
}

// Binding and unbinding share one list, which keeps each button paired with its own token and
// handler.
void SimpleRatingPrompt::WireButtons(bool wire) {
    // The handler is virtual, so in the starred prompt this click reaches that class's own
    // OnWantToRate.
    engine::BindButtonClick(rateButton, rateClick_, *this, &SimpleRatingPrompt::OnWantToRate, wire);
    engine::BindButtonClick(askLaterButton, askLaterClick_, *this,
                            &SimpleRatingPrompt::OnDontWantToRate, wire);
    engine::BindButtonClick(dontAskMeAgainButton, dontAskMeAgainClick_, *this,
                            &SimpleRatingPrompt::OnDontAskMeAgain, wire);
}

} // namespace services
