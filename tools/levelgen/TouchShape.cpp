// The touch-target family: one item (`Drag_0`, left where the asset places it) and its
// target, with a hint from the item onto the target.
//
// Row members: "nails" (a count: that many targets named "PassiveTrigger_"k side by side
// instead of the one target, each with a sprite listed in the script's `nailSprites` and
// switched off at start, and a hint that sweeps the held item over them all in turn).
#include "tools/levelgen/LevelGen.h"

#include <string>
#include <vector>

namespace levelgen::touch {

constexpr Point kItem{-250, -450};
constexpr Point kTarget{250, 350};

/// The nails' row: their centres' height, spacing and box; boxes tall enough to hold both the
/// finger and the item's collider lifted above it, and gaps between them wider than the
/// collider, so the item leaves each nail before the next.
constexpr float kNailY = 100.f;
constexpr float kNailSpacing = 200.f;
constexpr Point kNailBox{100, 2 * LevelTree::kDragLift + 120};

void BuildNails(int nails, LevelTree& tree) {
    const auto x = [nails](int k) {
        return (static_cast<float>(k) - static_cast<float>(nails - 1) / 2.f) * kNailSpacing;
    };
    const Point item{x(0), -500};
    tree.ScriptFields()["Drag_0"] = LevelTree::Ref(tree.AddDrag("Drag_0", "Drag", item));
    Json sprites = Json::array();
    std::vector<Point> sweep{item};
    for (int k = 0; k < nails; ++k) {
        tree.AddTarget("PassiveTrigger_" + std::to_string(k), {x(k), kNailY}, kNailBox);
        sprites.push_back(LevelTree::Ref(
            tree.AddSprite("Nail_" + std::to_string(k),
                           {.at = {x(k), kNailY + 300}, .size = {80, 80}, .inactive = true})));
        sweep.push_back({x(k), kNailY - LevelTree::kDragLift / 2});
    }
    tree.ScriptFields()["nailSprites"] = sprites;
    tree.AddHint(sweep);
}

void Build(const Json& row, LevelTree& tree) {
    if (row.contains("nails")) {
        BuildNails(row.at("nails").get<int>(), tree);
        return;
    }
    tree.ScriptFields()["Drag_0"] =
        LevelTree::Ref(tree.AddDragToTarget("Drag_0", "Drag", kItem, kTarget));
}

} // namespace levelgen::touch

LEVELGEN_FAMILY("touch", levelgen::touch::Build);
