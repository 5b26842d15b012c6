#pragma once

#include <string>

namespace services {

/// The player's answer to the iOS tracking-permission request.
enum class UserAdTrackingState { Unknown = 0, NotAllowed = 1, Allowed = 2 };

/// The value's name; the number for any other value.
std::string EnumName(UserAdTrackingState state);

} // namespace services
