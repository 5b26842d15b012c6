#pragma once

#include <string>
#include <vector>

namespace services {

/// A completed purchase as the purchase module hands it to Admost.
struct AdmostIapEventArgs {
    std::string identifier;
    std::string receipt;
    std::string transactionId;
    /// ISO 4217 code of the local price.
    std::string isoCurrencyCode;
    float localPrice = 0.f;
    std::vector<std::string> tags;
};

} // namespace services
