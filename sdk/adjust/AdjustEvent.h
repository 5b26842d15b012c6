#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// An event Adjust tracks under its token.
struct AdjustEvent {
    explicit AdjustEvent(std::string token) : eventToken(std::move(token)) {}

    void SetRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void AddCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }

    std::string eventToken;
    std::optional<double> revenue;
    std::string currency;
    /// In the order they were added.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
    std::optional<std::string> productId;
    std::optional<std::string> transactionId;
    std::optional<std::string> purchaseToken;
};

} // namespace sdk
