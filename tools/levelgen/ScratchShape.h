#pragma once

// The scratch family's part, for other families whose levels end with a scratch.

#include "tools/levelgen/LevelGen.h"

#include <string>

namespace levelgen::ScratchShape {

/// Adds one scratch part as the scratch family builds it ({"eraser", "cover", "at", "size"}),
/// its eraser's pointer touching no target, and its hint scrubbing its own cover; answers the
/// eraser's path. `index` numbers the part's objects.
std::string AddPart(const Json& part, LevelTree& tree, int index = 0);

} // namespace levelgen::ScratchShape
