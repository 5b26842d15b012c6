/*
 * Shows the progress reached and lets the player either reset the challenge or ask for extra time,
 * closing the page after both.
 */
#include "game/features/timed/TimeEventFailPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CustomButton.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventFailPage);

void TimeEventFailPage::Initialize(const engine::Ref<game::TimeLevelEventController>& controller) {
    TimeEventPage::Initialize(controller);
    // Must follow the base call, which stores the controller; without one nothing is drawn.
    ShowProgress(_progressText, _fillImage);
    Wire(_continueButton, &TimeEventFailPage::ClickContinue);
    Wire(_addExtraTimeButton, &TimeEventFailPage::ClickAddExtraTime);
}

void TimeEventFailPage::LocalizeTexts() {
    TimeEventPage::LocalizeTexts();
    SetTranslated(_continueButtonText, _continueButtonKey);
    SetTranslated(_addExtraTimeButtonText, _addExtraTimeButtonKey);
}

void TimeEventFailPage::ClickContinue() {
    if (TimeLevelEventController) TimeLevelEventController->ResetEventData();
    DestroyPage();
}

void TimeEventFailPage::ClickAddExtraTime() {
    if (TimeLevelEventController) {
        // The member hides the class of the same name, but a name before `::` is looked up among
        // types and namespaces only, so the constant is found.
        TimeLevelEventController->AddExtraTime(TimeLevelEventController::kExtraTimeHours);
    }
    DestroyPage();
}

} // namespace game
