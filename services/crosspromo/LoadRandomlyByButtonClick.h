#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/Button.h"
#include "services/crosspromo/CrossPromoCard.h"

namespace services {

/// A sample: loads its card with a random promotion when enabled and again on each tap of its
/// button.
class LoadRandomlyByButtonClick : public engine::Component {
public:
    engine::Ref<engine::Button> load;
    engine::Ref<CrossPromoCard> card;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("load", &LoadRandomlyByButtonClick::load)
            .Add("card", &LoadRandomlyByButtonClick::card);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoadClick();

    engine::SubscriptionToken click_ = 0;
};

} // namespace services
