#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/popups/PopupBase.h"

#include <string>

namespace game {

/// What the privacy and terms cards share: a cross button that closes the card and one
/// translated confirm text. `Type` is the card's own popup type.
template <PopupType Type> class ConfirmPagePopup : public PopupBase {
public:
    ConfirmPagePopup() { appearDuration = 0.15f; }

    void Initialize() override { UpdateLanguage(); }
    /// After the base: the cross button's clicks to `ClickExit`.
    void ToggleEvents(bool isToggled) override {
        PopupBase::ToggleEvents(isToggled);
        if (isToggled) {
            crossClick_.Subscribe(crossButton, Bound(&ConfirmPagePopup::ClickExit));
        } else {
            crossClick_.Unsubscribe();
        }
    }
    /// `confirmAndPlayText` from its key; an empty key leaves the text as it is.
    void UpdateLanguage() override { TranslateUnlessEmpty(confirmAndPlayText, confirmAndPlayKey); }
    /// Hides the card's own type.
    void ClickExit() override { RaiseHidePopup(Type); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("crossButton", &ConfirmPagePopup::crossButton)
            .Add("confirmAndPlayText", &ConfirmPagePopup::confirmAndPlayText)
            .Add("confirmAndPlayKey", &ConfirmPagePopup::confirmAndPlayKey);
    }

    engine::Ref<engine::Button> crossButton;
    engine::Ref<engine::Text> confirmAndPlayText;
    std::string confirmAndPlayKey;

private:
    ClickSubscription crossClick_;
};

} // namespace game
