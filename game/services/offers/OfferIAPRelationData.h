#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/SceneObject.h"
#include "services/purchases/IapProduct.h"

#include <vector>

namespace game {

/// A product and the offer sub-panels that owning it makes pointless.
struct OfferIAPRelationData {
    services::IapProduct iapProduct;
    std::vector<engine::Ref<engine::SceneObject>> offersToHandle;

    static void DescribeFields(engine::FieldList<OfferIAPRelationData>& fields) {
        fields.Add("iapProduct", &OfferIAPRelationData::iapProduct)
            .Add("offersToHandle", &OfferIAPRelationData::offersToHandle);
    }
};

} // namespace game
