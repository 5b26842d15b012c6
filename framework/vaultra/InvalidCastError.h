#pragma once

#include <stdexcept>
#include <string>

namespace framework {

/// A stored value was read as a type it does not have (an Int32 read as a Boolean, a
/// List<Object> read as a list of Int32). Raised to the caller: asking for the wrong type is a
/// mistake in the calling code, not bad data.
class InvalidCastError : public std::runtime_error {
public:
    explicit InvalidCastError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace framework
