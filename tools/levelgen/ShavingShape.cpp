// The shaving family: the shaving tool (a drag the script drives itself, its cutting point on
// its item), the four zones over the hair, the machine's skeleton, the hair-mask template and
// one hint that runs the tool through every zone and back into one already shaved.
//
// The zones stand in a square with gaps between them, so that the tool leaves one zone before
// it enters the next. Hair and leg are the row's "sprites" (the core binds them).
//
// Row members: "machine": the durations of the machine's animations (idle, running);
// "machineHidden": true: the machine's object starts switched off (the levels that show it only
// while it runs).
#include "tools/levelgen/LevelGen.h"

#include <string>
#include <vector>

namespace levelgen::ShavingShape {

constexpr Point kToolAt{0, -450};
constexpr Point kZoneSize{200, 200};
/// Zones 0 to 3, round the square.
const std::vector<Point> kZones{{-150, 150}, {150, 150}, {150, 450}, {-150, 450}};
/// The cutting point, on the tool's item.
constexpr Point kCutOut{0, 40};

void Build(const Json& row, LevelTree& tree) {
    for (std::size_t k = 0; k < kZones.size(); ++k) {
        tree.AddTarget("PassiveTrigger_" + std::to_string(k), kZones[k], kZoneSize);
    }
    const auto tool = tree.AddDraggable("Drag_0", "Drag", kToolAt);
    const auto item = tree.AddItem(tool, "Item", {40, 40});
    const auto cutOut =
        tree.AddObject(item, {{"name", "CutOut"}, {"position", LevelTree::Vec(kCutOut)}});
    tree.ScriptFields()["Drag_0"] = LevelTree::Ref(tool);
    tree.ScriptFields()["CutOutLoc"] = LevelTree::Ref(cutOut);
    tree.ScriptFields()["ShavingMachine"] = LevelTree::Ref(tree.AddSkeleton(
        "ShavingMachine", row.at("machine"), "Art", row.value("machineHidden", false)));
    tree.ScriptFields()["HairMask"] = LevelTree::Ref(
        tree.AddObject("Art", {{"name", "HairMask"},
                               {"active", false},
                               {"components", Json::array({LevelTree::Component("SpriteMask")})}}));

    std::vector<Point> path{kToolAt};
    path.insert(path.end(), kZones.begin(), kZones.end());
    path.push_back(kZones[2]);
    tree.AddHint(path);
}

} // namespace levelgen::ShavingShape

LEVELGEN_FAMILY("shaving", levelgen::ShavingShape::Build);
