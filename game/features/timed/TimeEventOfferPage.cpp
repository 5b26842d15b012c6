#include "game/features/timed/TimeEventOfferPage.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/features/timed/TimeLevelEventController.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(TimeEventOfferPage);

void TimeEventOfferPage::Initialize(const engine::Ref<game::TimeLevelEventController>& controller) {
    TimeEventPage::Initialize(controller);
    Wire(_startButton, &TimeEventOfferPage::ClickStart);
    Wire(_noThanksButton, &TimeEventOfferPage::ClickNoThanks);
}

void TimeEventOfferPage::LocalizeTexts() {
    TimeEventPage::LocalizeTexts();
    const auto translate = [](const engine::Ref<engine::Text>& text, const std::string& key) {
        if (!text || key.empty()) return;
        text->SetText(engine::Localization::Current().Translate(key).value_or(std::string()));
    };
    translate(_startButtonText, _startTextKey);
    translate(_noThanksButtonText, _noThanksTextKey);
}

void TimeEventOfferPage::ClickStart() {
    if (TimeLevelEventController) TimeLevelEventController->RequestEvent();
    DestroyPage();
}

void TimeEventOfferPage::ClickNoThanks() {
    if (TimeLevelEventController) TimeLevelEventController->EventOfferRejectedNotif();
    DestroyPage();
}

} // namespace game
