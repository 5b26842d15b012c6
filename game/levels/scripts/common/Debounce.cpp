/*
 * Passes the window length to the generic wait check and returns its answer.
 */
#include "game/levels/scripts/common/Debounce.h"

#include "game/core/tools/GenericTools.h"

namespace game::kit {

bool Debounce::Accepts() {
    return GenericTools::IsWaitingBoolTrue(kSeconds);
}

} // namespace game::kit
