#pragma once

#include "engine/assets/FieldCodec.h"
#include "services/purchases/IapProduct.h"

#include <memory>
#include <string>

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
    /// The address the paywall asks before a purchase to learn whether the device is online.
    std::string connectivityProbeUrl = "https://www.google.com";

    const services::IapProduct& SubscriptionProduct() const { return subscriptionProduct; }

    /// The shipped asset, or a default one (switched off) when none is shipped.
    static std::shared_ptr<SubscriptionConfig> Instance();
    static void DescribeRemoteFields(services::RemoteSettingFields<SubscriptionConfig>& fields);
    static void DescribeFields(engine::FieldList<SubscriptionConfig>& list) {
        list.Add("subscriptionEnabled", &SubscriptionConfig::subscriptionEnabled)
            .Add("subscriptionProduct", &SubscriptionConfig::subscriptionProduct)
            .Add("connectivityProbeUrl", &SubscriptionConfig::connectivityProbeUrl);
    }
};

} // namespace game
