#include "game/core/popups/RateUsPopup.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/services/rating/RateStars.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "services/rating/Plaudo.h"

#include <cstddef>
#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(RateUsPopup);

void RateUsPopup::Initialize() {
    auto root = Root();
    auto wire = [&root](const engine::Ref<CustomButton>& button, Action onClick) {
        if (button) button->Initialize(root, std::move(onClick), true);
    };
    wire(noThanksBtn, Bound(&RateUsPopup::ClickExit));
    wire(okButton, Bound(&RateUsPopup::TryApplyRate));
    wire(starButton1, Bound(&RateUsPopup::Click1Star));
    wire(starButton2, Bound(&RateUsPopup::Click2Stars));
    wire(starButton3, Bound(&RateUsPopup::Click3Stars));
    wire(starButton4, Bound(&RateUsPopup::Click4Stars));
    wire(starButton5, Bound(&RateUsPopup::Click5Stars));
    auto pin = [&root](const engine::Ref<LocalizationPinned>& text, const std::string& key) {
        if (text) text->InitializeForLocalization(root, key);
    };
    pin(ContentTextLcl, "RATE_OUR_GAME");
    pin(NoThanksTextLcl, "NO_THANKS");
    pin(OKTextLcl, "OK");
    pin(headerTextLcl, "RATE_US");
}

void RateUsPopup::ClickExit() {
    RaiseHidePopup(PopupType::RateUs);
}

void RateUsPopup::SelectStars(int count) {
    for (const auto& star : rateStars) {
        if (star) star->ResetRate();
    }
    for (std::size_t i = 0; i < rateStars.size() && static_cast<int>(i) < count; ++i) {
        if (rateStars[i]) rateStars[i]->ApplyRate();
    }
    _selectedStar = count;
}

void RateUsPopup::TryApplyRate() {
    if (_selectedStar < 4) {
        if (auto root = Root(); root && root->UiManager)
            root->UiManager->ShowMessage("THANK_YOU", nullptr);
        ClickExit();
        return;
    }
    services::Plaudo::RequestJudgement(Bound(&RateUsPopup::ClickExit));
}

} // namespace game
