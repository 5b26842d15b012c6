#include "game/core/tools/V3.h"

namespace game {

std::string V3::ToString() const {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + ", " + std::to_string(Z) + ")";
}

} // namespace game
