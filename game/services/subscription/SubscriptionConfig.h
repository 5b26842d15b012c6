#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/purchases/IapProduct.h"

#include <memory>

namespace services {
template <class Owner> class RemoteSettingFields;
}

namespace game {

/// The subscription switch and product, read from "Config/SubscriptionConfig"; remote
/// configuration binds `subscriptionEnabled` to the key of the same name.
struct SubscriptionConfig {
    /// The subscription is offered.
    bool subscriptionEnabled = false;
    services::IapProduct subscriptionProduct;

    const services::IapProduct& SubscriptionProduct() const { return subscriptionProduct; }

    /// The shipped asset, or a default one (switched off) when none is shipped.
    static std::shared_ptr<SubscriptionConfig> Instance();
    static void DescribeRemoteFields(services::RemoteSettingFields<SubscriptionConfig>& fields);
    static void DescribeFields(engine::FieldList<SubscriptionConfig>& list) {
        list.Add("subscriptionEnabled", &SubscriptionConfig::subscriptionEnabled)
            .Add("subscriptionProduct", &SubscriptionConfig::subscriptionProduct);
    }
};

} // namespace game
