#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "services/crosspromo/CrossPromoCard.h"

namespace game {

/// The game's own variant of the module's card, acting from its scene callbacks alone: it
/// requests no impression and, with `showWhenNoInternet`, also loads when the module failed to
/// initialise (from the promotions it ships with).
class CustomCrossPromoCard : public services::CrossPromoCard {
public:
    engine::Ref<engine::Button> closeButton;
    bool showWhenNoInternet = false;

    const engine::Ref<engine::Button>& CloseButton() const { return closeButton; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        services::CrossPromoCard::DescribeFields(fields);
        fields.Add("closeButton", &CustomCrossPromoCard::closeButton)
            .Add("showWhenNoInternet", &CustomCrossPromoCard::showWhenNoInternet);
    }

protected:
    bool ShouldLoad(framework::InitializationResult state) const override;
    bool SendsImpressions() const override { return false; }
};

} // namespace game
