#include "game/core/tools/V2.h"

namespace game {

std::string V2::ToString() const {
    return "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
}

} // namespace game
