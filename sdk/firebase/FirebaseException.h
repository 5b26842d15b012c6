#pragma once

#include <stdexcept>
#include <string>

namespace sdk {

/// A failure of a Firebase call, with the SDK's error code (0 where the call has none); its
/// type name is its source.
class FirebaseException : public std::runtime_error {
public:
    explicit FirebaseException(const std::string& message) : FirebaseException(0, message) {}
    FirebaseException(int errorCode, const std::string& message)
        : std::runtime_error(message), errorCode_(errorCode) {}

    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

} // namespace sdk
