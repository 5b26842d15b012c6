#pragma once

#include <string>

namespace game {

/// "True" or "False", as the purchase and ad log lines print ownership.
inline std::string BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace game
