#pragma once

#include "game/core/popups/ConfirmPagePopup.h"

namespace game {

/// The popup of type `TermsOfUse`: the terms-of-use card, opened from the settings popup.
class TermsOfUsePopup : public ConfirmPagePopup<PopupType::TermsOfUse> {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        ConfirmPagePopup::DescribeFields(fields);
    }
};

} // namespace game
