// The draw-to-target family: per line, two targets on a row of their own, a draw mechanic in
// target mode whose targets they are, a result object switched off until the line is drawn,
// and a hint along the row from beside its first target to beside its second.
//
// Rows lie far enough apart that a stroke along one touches no target of another; every
// mechanic rests below the rows, away from every target.
//
// Row members: "lines" (default 4).
#include "tools/levelgen/LevelGen.h"

#include <string>

namespace levelgen::DrawToTargetShape {
namespace {

constexpr float kTopRowY = 400.f;
constexpr float kRowGap = 200.f;
constexpr float kTargetX = 280.f;
constexpr Point kTargetSize{140, 140};
/// From a target's centre to the hint's end beside it: more than half a target plus half a pen.
constexpr float kLeadIn = 150.f;
constexpr Point kRest{0, -450};
constexpr Point kPenSize{20, 20};

void Build(const Json& row, LevelTree& tree) {
    const int lines = row.value("lines", 4);
    Json results = Json::array();
    for (int i = 0; i < lines; ++i) {
        const std::string index = std::to_string(i);
        const float y = kTopRowY - kRowGap * static_cast<float>(i);
        Json targets = Json::array();
        for (const float x : {-kTargetX, kTargetX}) {
            const auto target = tree.AddTarget(
                "Line" + index + "Target" + std::to_string(targets.size()), {x, y}, kTargetSize);
            targets.push_back(LevelTree::Ref(target));
        }
        tree.ScriptFields()["PassiveTriggers_" + index] = targets;
        tree.ScriptFields()["drawUtility" + index] =
            LevelTree::Ref(tree.AddDraw("Draw_" + index, kRest, kPenSize));
        results.push_back(LevelTree::Ref(
            tree.AddSkeleton("Result_" + index, Json::array({1.f}), "Art", /*inactive=*/true)));
        tree.AddHint({{-kTargetX - kLeadIn, y},
                      {-kTargetX, y},
                      {0, y},
                      {kTargetX, y},
                      {kTargetX + kLeadIn, y}});
    }
    tree.ScriptFields()["targetSkeletons"] = results;
}

} // namespace
} // namespace levelgen::DrawToTargetShape

LEVELGEN_FAMILY("drawtarget", levelgen::DrawToTargetShape::Build);
