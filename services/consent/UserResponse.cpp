#include "services/consent/UserResponse.h"

namespace services {

std::string ToString(UserResponse response) {
    switch (response) {
    case UserResponse::Unknown: return "Unknown";
    case UserResponse::Yes: return "Yes";
    case UserResponse::No: return "No";
    }
    return std::to_string(static_cast<int>(response));
}

} // namespace services
