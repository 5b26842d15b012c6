/*
 * Puts the challenge offer to the player and reports the answer to the controller, as a request or
 * as a rejection.
 */
#include "game/features/timed/TimeEventOfferPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventOfferPage);

void TimeEventOfferPage::Initialize(const engine::Ref<game::TimeLevelEventController>& controller) {
    // Translates the button texts as well, through the virtual `LocalizeTexts`, before the buttons
    // are wired.
    TimeEventPage::Initialize(controller);
    Wire(_startButton, &TimeEventOfferPage::ClickStart);
    Wire(_noThanksButton, &TimeEventOfferPage::ClickNoThanks);
}

void TimeEventOfferPage::LocalizeTexts() {
    TimeEventPage::LocalizeTexts();
    SetTranslated(_startButtonText, _startTextKey);
    SetTranslated(_noThanksButtonText, _noThanksTextKey);
}

void TimeEventOfferPage::ClickStart() {
    if (TimeLevelEventController) TimeLevelEventController->RequestEvent();
    DestroyPage();
}

void TimeEventOfferPage::ClickNoThanks() {
    // Without a controller the answer is dropped, yet the page still closes.
    if (TimeLevelEventController) TimeLevelEventController->EventOfferRejectedNotif();
    DestroyPage();
}

} // namespace game
