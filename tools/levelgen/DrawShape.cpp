// The draw-through family: a row of targets for one stroke, one detour target off the row, the
// draw mechanic (its pen and its line) and a hint along the row.
//
// The solving stroke runs straight along the row through the centres of its "count" targets;
// the detour target sits well above the row, so a stroke through it touches one target too
// many. The hint's points lie closer together than a target is wide, so a finger that goes
// from point to point is over every target of the row at some point and never over the
// detour. Its first point lies left of the first target, away from every target, and below
// world y 700, where a press still moves the pen.
//
// Row members: "count" (the draw count: targets on the row, default 2); "spacing" (between
// the row's target centres, default 230; a closer row has narrower targets, so that long rows
// stay on screen); "hidden" (names of further object fields of the script, each bound to a
// sprite object under "Art" that is switched off at start, default none).
#include "tools/levelgen/LevelGen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace levelgen::DrawShape {
namespace {

constexpr float kRowY = 100.f;
constexpr float kSpacing = 230.f;
constexpr Point kTargetSize{140, 140};
constexpr Point kDetour{0, 420};
/// Where the mechanic rests, far from every target; above the slot row's line at -700.
constexpr Point kRest{0, -450};
constexpr Point kPenSize{20, 20};
/// From the first hint point to the first target's centre (and from the last target's to
/// the last point): more than half a target plus half a pen, so the stroke starts untouched.
constexpr float kLeadIn = 150.f;
/// Most distance between two hint points: less than a target's width.
constexpr float kHintStep = 40.f;

/// Space left between two targets of a closer row.
constexpr float kGap = 20.f;

float TargetX(int index, int count, float spacing) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2.f) * spacing;
}

/// Evenly spaced points from `from` to `to` on the row, none farther than `kHintStep` apart.
std::vector<Point> StrokeAlongRow(float from, float to) {
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kHintStep)));
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(
            {from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), kRowY});
    }
    return points;
}

void Build(const Json& row, LevelTree& tree) {
    const int count = std::max(1, row.value("count", 2));
    const float spacing = row.value("spacing", kSpacing);
    const float width = std::min(kTargetSize.x, spacing - kGap);
    for (int i = 0; i < count; ++i) {
        tree.AddTarget("PassiveTrigger_" + std::to_string(i), {TargetX(i, count, spacing), kRowY},
                       {width, kTargetSize.y});
    }
    tree.AddTarget("PassiveTrigger_" + std::to_string(count), kDetour, kTargetSize);
    for (const auto& name : row.value("hidden", Json::array())) {
        const auto field = name.get<std::string>();
        tree.ScriptFields()[field] =
            LevelTree::Ref(tree.AddSprite(field, {.size = {200, 200}, .inactive = true}));
    }

    tree.ScriptFields()["drawUtility"] = LevelTree::Ref(tree.AddDraw("Draw_0", kRest, kPenSize));
    tree.AddHint(StrokeAlongRow(TargetX(0, count, spacing) - kLeadIn,
                                TargetX(count - 1, count, spacing) + kLeadIn));
}

} // namespace
} // namespace levelgen::DrawShape

LEVELGEN_FAMILY("draw", levelgen::DrawShape::Build);
