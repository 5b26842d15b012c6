#pragma once

#include <string>

namespace services {

/// A vendor's consent answer.
enum class UserResponse { Unknown = 0, Yes = 1, No = 2 };

/// "Unknown", "Yes" or "No"; the number for any other value.
std::string ToString(UserResponse response);

} // namespace services
