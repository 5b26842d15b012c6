#pragma once

#include <stdexcept>
#include <string>

namespace sdk {

/// A failure of a Firebase call, with the SDK's error code.
class FirebaseException : public std::runtime_error {
public:
    FirebaseException(int errorCode, const std::string& message)
        : std::runtime_error(message), errorCode_(errorCode) {}

    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

} // namespace sdk
