// The x-ray family: a lens (parked in the slot row; the level puts it in slot 0), one target
// at the hidden spot, the cover over it, and a hint from the lens onto the target.
//
// Row members: "cover" (false: no `Cover` field), "target" ([x, y] of the hidden spot, default
// [0, 250]).
#include "tools/levelgen/LevelGen.h"

namespace levelgen::XRayShape {
namespace {

/// The middle slot of the shipped scene's slot row.
constexpr Point kSlot{0, -820};

void Build(const Json& row, LevelTree& tree) {
    const auto at = row.value("target", std::vector<float>{0.f, 250.f});
    const Point hidden{at.at(0), at.at(1)};
    if (row.value("cover", true)) {
        tree.ScriptFields()["Cover"] =
            LevelTree::Ref(tree.AddSprite("Cover", {.at = hidden, .size = {200, 200}}));
    }
    tree.ScriptFields()["XRay"] =
        LevelTree::Ref(tree.AddDragToTarget("XRay_0", "XRay", kSlot, hidden));
}

} // namespace
} // namespace levelgen::XRayShape

LEVELGEN_FAMILY("xray", levelgen::XRayShape::Build);
