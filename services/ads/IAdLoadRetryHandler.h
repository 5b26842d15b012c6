#pragma once

#include <cstdint>

namespace services {

/// Counts the consecutive failed loads since the last successful one.
class IAdLoadRetryHandler {
public:
    virtual ~IAdLoadRetryHandler() = default;
    virtual std::int32_t RetryAttempt() const = 0;
    virtual void SetRetryAttempt(std::int32_t attempt) = 0;
};

} // namespace services
