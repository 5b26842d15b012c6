#pragma once

#include "engine/ui/Image.h"
#include "game/core/popups/PopupBase.h"

namespace game {

/// The purchase-in-progress card: a loading icon that spins while the store is busy.
class IAPProcessingPopup : public PopupBase {
public:
    IAPProcessingPopup() { appearDuration = 0.15f; }

    /// The endless spin: -20 degrees about z every 0.1 s, linear, incremental loops, with this
    /// popup as the tween id.
    void Initialize() override;
    /// Hides `IAPProcessing`.
    void ClickExit() override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        PopupBase::DescribeFields(fields);
        fields.Add("loadingIcon", &IAPProcessingPopup::loadingIcon);
    }

    engine::Ref<engine::Image> loadingIcon;

protected:
    /// Kills the tweens whose id is this popup and turns the icon back to identity.
    void OnDestroy() override;
};

} // namespace game
