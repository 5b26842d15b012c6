#pragma once

namespace framework {

/// A module that asks the user something during start-up.
class IUserResponseHandler {
public:
    virtual ~IUserResponseHandler() = default;

    /// Seconds the user took to answer the module's prompt.
    virtual double UserResponseDuration() const = 0;
};

} // namespace framework
