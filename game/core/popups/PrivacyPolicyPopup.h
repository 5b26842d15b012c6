#pragma once

#include "game/core/popups/ConfirmPagePopup.h"

namespace game {

/// The popup of type `PrivacyPolicy`: the privacy-policy card, opened from the settings popup.
class PrivacyPolicyPopup : public ConfirmPagePopup<PopupType::PrivacyPolicy> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        ConfirmPagePopup::DescribeFields(fields);
    }
};

} // namespace game
