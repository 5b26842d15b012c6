// Stands in for the one-time offers with the least its callers need for now.
#pragma once

#include "game/core/CustomBehaviour.h"
#include "services/purchases/IapProduct.h"

namespace game {

/// The one-time offers.
class ProgressionOffersManager : public CustomBehaviour {
public:
    /// No offer opens yet.
    bool TryOpenNoAdsPanel() { return false; }
    /// The offer buttons' prices and purchase actions; none are shown yet.
    void InitIAPPrices(const services::IapProduct&, const services::IapProduct&,
                       const services::IapProduct&, const services::IapProduct&,
                       const services::IapProduct&, const services::IapProduct&) {}

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }
};

} // namespace game
