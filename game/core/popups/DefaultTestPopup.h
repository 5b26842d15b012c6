#pragma once

#include "game/core/popups/PopupBase.h"

namespace game {

/// The popup of type `Default`: the base behaviour only. Nothing in the game opens it.
class DefaultTestPopup : public PopupBase {
public:
    DefaultTestPopup() { appearDuration = 0.15f; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
    }
};

} // namespace game
