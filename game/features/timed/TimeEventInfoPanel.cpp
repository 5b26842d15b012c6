/*
 * Draws the progress once on initialisation and closes on its single button.
 */
#include "game/features/timed/TimeEventInfoPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CustomButton.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventInfoPanel);

void TimeEventInfoPanel::Initialize(const engine::Ref<game::TimeLevelEventController>& controller) {
    TimeEventPage::Initialize(controller);
    ShowProgress(_progressText, _fillImage);
    // Goes straight to the base's `DestroyPage`, since closing needs no call to the controller.
    Wire(_continueButton, &TimeEventPage::DestroyPage);
}

void TimeEventInfoPanel::LocalizeTexts() {
    TimeEventPage::LocalizeTexts();
    SetTranslated(_continueButtonText, _continueButtonKey);
}

} // namespace game
