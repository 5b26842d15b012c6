// The eraser-tool family: a cover, a scratch-off eraser on it that starts hidden, and a tool
// (a draggable item) whose touching the target over the cover reveals the eraser. The eraser's
// one hint scrubs the cover; a `SolutionRecipe` makes the tool's move.
//
// The held tool shows its touching part a lift above the finger, so the target is the cover's
// box raised by a lift: while the finger scrubs the cover, the tool stays on the target. The
// eraser's scratch card keeps its input on the eraser's object, apart from the surface that
// set-up moves onto the cover, so a hidden eraser erases nothing.
//
// Row members:
//   "eraser", "cover"  the script's fields of the eraser and of its cover
//   "recipe"   "reveal": the tool touches the target and is let go, then the eraser scrubs along
//              its hint; "scrub": the tool is carried onto the target and scrubs the cover
//              from there
//   "fields"   further script fields with plain values
#include "tools/levelgen/DragShape.h"
#include "tools/levelgen/ScrubPath.h"

#include <string>
#include <vector>

namespace levelgen::EraserToolShape {

constexpr Point kCover{0, 150};
constexpr Point kCoverSize{300, 300};
/// Where the tool rests: the position the scripts put it back to.
constexpr Point kToolRest{-466, -375};
/// How far the target reaches past the raised cover box on each side.
constexpr float kMargin = 60.f;

Point Raised(Point point) {
    return {point.x, point.y + LevelTree::kDragLift};
}

/// The eraser over the cover, its scratch card (input and progress) on an object of its own
/// and the card's surface on a child that set-up moves onto the cover; answers its path.
std::string AddEraser(const Json& row, LevelTree& tree) {
    const auto coverField = row.value("cover", std::string("Cover"));
    const auto cover =
        tree.AddSprite(coverField, {.under = "Mechanics", .at = kCover, .size = kCoverSize});
    const std::string eraser = "Mechanics/Eraser_0";
    const std::string card = eraser + "/ScratchCard";
    tree.AddMechanic("Eraser_0", kCover,
                     Json::array({LevelTree::Component(
                         "Eraser", {{"MechanicExtras", LevelTree::Ref(eraser + "/EraserSprite")},
                                    {"scratchCard", LevelTree::Ref(card)},
                                    {"eraseMeter", LevelTree::Ref(card)}})}));
    tree.AddItem(eraser, "EraserSprite", {});
    tree.AddObject(
        eraser, {{"name", "ScratchCard"},
                 {"active", false},
                 {"components",
                  Json::array({LevelTree::Component(
                                   "ScratchCard", {{"surface", LevelTree::Ref(card + "/Surface")}}),
                               LevelTree::Component("EraseProgress")})}});
    tree.AddSprite("Surface", {.under = card});
    tree.ScriptFields()[row.value("eraser", std::string("Eraser"))] = LevelTree::Ref(eraser);
    tree.ScriptFields()[coverField] = LevelTree::Ref(cover);
    return eraser;
}

/// An object under "Play" whose children stand at `points`, for a recipe's path.
Json AddPath(const std::string& name, const std::vector<Point>& points, LevelTree& tree) {
    Json children = Json::array();
    for (std::size_t i = 0; i < points.size(); ++i) {
        children.push_back(
            {{"name", "P" + std::to_string(i)}, {"position", LevelTree::Vec(points[i])}});
    }
    return LevelTree::Ref(tree.AddObject("Play", {{"name", name}, {"children", children}}));
}

void Build(const Json& row, LevelTree& tree) {
    const Point target = Raised(kCover);
    tree.AddTarget("PassiveTrigger_0", target,
                   {kCoverSize.x + 2 * kMargin, kCoverSize.y + 2 * kMargin});
    const auto eraser = AddEraser(row, tree);
    const auto tool = DragShape::AddDrag(tree, "Tool", kToolRest);
    tree.ScriptFields()["drag"] = LevelTree::Ref(tool);
    const Json fields = row.value("fields", Json::object());
    for (const auto& [field, value] : fields.items()) {
        tree.ScriptFields()[field] = value;
    }
    const auto scrub = Scrub::Path(kCover, kCoverSize);
    tree.AddHint(scrub);

    // The tool's path is its touching part's: a lift above the finger.
    Json moves = Json::array({LevelTree::Ref(tool)});
    Json paths = Json::array();
    if (row.value("recipe", std::string()) == "scrub") {
        std::vector<Point> raised{kToolRest};
        for (const Point& point : scrub) raised.push_back(Raised(point));
        paths.push_back(AddPath("ToolPath", raised, tree));
    } else {
        paths.push_back(AddPath("ToolPath", {kToolRest, target}, tree));
        moves.push_back(LevelTree::Ref(eraser));
        paths.push_back(nullptr);
    }
    tree.AddRootComponent(
        LevelTree::Component("SolutionRecipe", {{"Moves", moves}, {"Paths", paths}}));
}

} // namespace levelgen::EraserToolShape

LEVELGEN_FAMILY("erasertool", levelgen::EraserToolShape::Build);
