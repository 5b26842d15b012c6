/*
 * Hands out the challenge reward through the controller's `GetReward`; the two buttons differ only
 * in the flag they pass.
 */
#include "game/features/timed/TimeEventCompletePage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventCompletePage);

void TimeEventCompletePage::Initialize(
    const engine::Ref<game::TimeLevelEventController>& controller) {
    // The base call comes first: it stores the controller used by the click handlers and runs the
    // virtual `LocalizeTexts`, so the button texts below are set too.
    TimeEventPage::Initialize(controller);
    Wire(_getRewardButton, &TimeEventCompletePage::ClickGetReward);
    Wire(_getRewardWithAdButton, &TimeEventCompletePage::ClickGetRewardWithAd);
}

void TimeEventCompletePage::LocalizeTexts() {
    TimeEventPage::LocalizeTexts();
    SetTranslated(_getButtonText, _getButtonTextKey);
    SetTranslated(_doubleItText, _doubleItKey);
}

void TimeEventCompletePage::ClickGetReward() {
    if (TimeLevelEventController) TimeLevelEventController->GetReward(false);
    // The page closes whether or not a controller was there.
    DestroyPage();
}

void TimeEventCompletePage::ClickGetRewardWithAd() {
    if (TimeLevelEventController) TimeLevelEventController->GetReward(true);
    DestroyPage();
}

} // namespace game
