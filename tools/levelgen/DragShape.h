#pragma once

// The drag family's pieces that the counted family shares: the slot row, the draggable item
// and the scene objects a row names.

#include "tools/levelgen/LevelGen.h"

#include <string>
#include <vector>

namespace levelgen::DragShape {

/// The slot row's positions 0 to n-1 after activating n slots (n of 1 to 4).
std::vector<Point> SlotPositions(int count);
/// Adds a draggable item named `name` under "Mechanics" at `at`; returns its path.
std::string AddDrag(LevelTree& tree, const std::string& name, Point at);
/// Adds the row's "objects" and binds each to the script field of its name.
void AddObjects(const Json& row, LevelTree& tree);
/// Adds the row's "skeletons" ([{"field", "animations", "inactive"}]) under "Art" and binds
/// each to the script field of its name.
void AddSkeletons(const Json& row, LevelTree& tree);

} // namespace levelgen::DragShape
