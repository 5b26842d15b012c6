// The single-tap family: one tap button; its hint pulses on it.
//
// Row members: "tapField" (the script's field of the tap, default "Tap"), "tap" ([x, y] of
// the button, default [0, 150]).
#include "tools/levelgen/LevelGen.h"

namespace levelgen::TapShape {
namespace {

void Build(const Json& row, LevelTree& tree) {
    const auto at = row.value("tap", std::vector<float>{0.f, 150.f});
    const Point tap{at.at(0), at.at(1)};
    const std::string path = tree.AddTap("Tap_0", tap);
    tree.ScriptFields()[row.value("tapField", std::string("Tap"))] = LevelTree::Ref(path);
    tree.AddHint({tap});
}

} // namespace
} // namespace levelgen::TapShape

LEVELGEN_FAMILY("tap", levelgen::TapShape::Build);
