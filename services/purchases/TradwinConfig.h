#pragma once

#include "framework/module/ModuleConfig.h"
#include "services/analytics/EditorMessageType.h"
#include "services/purchases/IapProduct.h"

#include <string>
#include <vector>

namespace services {

/// The purchase module's settings, read from "Config/TradwinConfig". No field is remote-bound.
struct TradwinConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    /// `GetStoreSpecificId` falls back to the product id instead of empty text.
    bool UseProductIdForNonOverriddenStores = false;
    /// Purchase and failure events to Adjust; usually Admost forwards purchases to Adjust, so
    /// this may double them there.
    bool SendIapAnalyticsToAdjust = false;
    /// Purchase events to Admost (failures never go there).
    bool SendIapAnalyticsToAdmost = true;
    /// Purchase and failure events to Firebase.
    bool SendIapAnalyticsToFirebase = true;
    /// Read by the purchasing service, not by the module.
    bool SendDeferredEvents = false;
    /// The catalogue.
    std::vector<IapProduct> products;

    const std::vector<IapProduct>& Products() const { return products; }

    /// Editor validation: drops products without id, then rewards without item.
    void TrimProducts();
    /// Editor validation of `SendIapAnalyticsToAdjust`: on is "not valid", with a warning about
    /// duplicate events on Adjust; off is valid with no message.
    static bool ValidateSendIapAnalyticsToAdjust(bool value, std::string& errorMessage,
                                                 EditorMessageType& messageType);
    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    bool InternetRequired() const override { return true; }

    static void DescribeFields(engine::FieldList<TradwinConfig>& list) {
        ModuleConfig::DescribeFields(list);
        list.Add("Enabled", &TradwinConfig::IsEnabled)
            .Add("UseProductIdForNonOverriddenStores",
                 &TradwinConfig::UseProductIdForNonOverriddenStores)
            .Add("SendIapAnalyticsToAdjust", &TradwinConfig::SendIapAnalyticsToAdjust)
            .Add("SendIapAnalyticsToAdmost", &TradwinConfig::SendIapAnalyticsToAdmost)
            .Add("SendIapAnalyticsToFirebase", &TradwinConfig::SendIapAnalyticsToFirebase)
            .Add("SendDeferredEvents", &TradwinConfig::SendDeferredEvents)
            .Add("products", &TradwinConfig::products);
    }
};

} // namespace services
