#pragma once

#include "game/core/popups/PopupType.h"
#include "game/services/shop/BaseButton.h"

namespace game {

/// A scene button that opens a popup.
class PopupOpenerButton : public BaseButton {
public:
    /// Asks the event hub to show `popupTypeToOpen`.
    void Click() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("popupTypeToOpen", &PopupOpenerButton::popupTypeToOpen);
    }

    PopupType popupTypeToOpen{};
};

} // namespace game
