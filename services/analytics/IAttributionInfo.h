/*
 * Declares a read-only view of one attribution, whose getters return by value, so a caller's copy
 * outlives the object.
 */
#pragma once

#include <optional>
#include <string>

namespace services {

/// The install attribution the attribution service reports; texts may be absent (null).
class IAttributionInfo {
public:
    virtual ~IAttributionInfo() = default;

    virtual std::optional<std::string> network() const = 0;
    virtual std::optional<std::string> adgroup() const = 0;
    virtual std::optional<std::string> campaign() const = 0;
    virtual std::optional<std::string> creative() const = 0;
    virtual std::optional<std::string> clickLabel() const = 0;
    virtual std::optional<std::string> trackerName() const = 0;
    virtual std::optional<std::string> trackerToken() const = 0;
    virtual std::optional<std::string> costType() const = 0;
    // A missing cost is nullopt, not 0.0. The currency is absent independently, so check both
    // before pairing an amount with its currency.
    virtual std::optional<double> costAmount() const = 0;
    virtual std::optional<std::string> costCurrency() const = 0;
    virtual std::optional<std::string> fbInstallReferrer() const = 0;
};

} // namespace services
