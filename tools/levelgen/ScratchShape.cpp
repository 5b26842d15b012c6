// The scratch family: per part, a cover picture and an eraser whose scratch card takes the
// cover's place at set-up; one hint per part whose path scrubs the whole cover.
//
// Row members: "parts" (default one part: [{"eraser": "Eraser", "cover": "Cover"}]), each with
// "eraser" and "cover" (the script's fields of the eraser and of its cover), "at" ([x, y] of the
// cover's centre, default [0, 250]) and "size" ([w, h] of the cover, default [400, 400]);
// "hintOver" (the index of the part whose cover its hint scrubs, default its own: a cover to
// spare points at the one to erase); "tool" (the script's field of an animated tool, switched
// off at start, that shows while the eraser's pointer cuts: the pointer gets a trigger box and
// the cover a passive trigger over its upper half); "recipe" (true: a `SolutionRecipe` scrubs the
// parts in order, for levels whose finished parts keep their hints).
//
// The cover is placed on the mechanics canvas, whose units are the world's (one per reference
// pixel, origin at the screen centre), so the card and the finger meet in the same frame. It
// sits above the screen centre, clear of the HUD's buttons, so no press of a scrub lands on one.
#include "tools/levelgen/ScratchShape.h"
#include "tools/levelgen/LevelGen.h"
#include "tools/levelgen/ScrubPath.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace levelgen::ScratchShape {
namespace {

/// Where a cover sits unless the row says otherwise.
constexpr Point kCentre{0, 250};
using Scrub::kBrush;
using Scrub::kInset;

/// Where a part's cover sits and how large it is.
struct Placement {
    Point centre;
    Point size;
};

Placement PlacementOf(const Json& part) {
    const auto at = part.value("at", std::vector<float>{kCentre.x, kCentre.y});
    const auto extent = part.value("size", std::vector<float>{400.f, 400.f});
    return {{at.at(0), at.at(1)}, {extent.at(0), extent.at(1)}};
}

/// The trigger box of an eraser's pointer that cuts with a tool.
constexpr Point kToolPointer{60, 60};

/// Builds one part and answers the path of its eraser; `cuts`: its pointer enters triggers.
std::string BuildPart(const Json& part, int index, bool cuts, LevelTree& tree) {
    const auto [centre, size] = PlacementOf(part);
    const std::string coverField = part.value("cover", std::string("Cover"));
    const std::string eraserField = part.value("eraser", std::string("Eraser"));

    const std::string cover =
        tree.AddSprite(coverField, {.under = "Mechanics", .at = centre, .size = size});

    const std::string eraser = "Mechanics/Eraser_" + std::to_string(index);
    const std::string card = eraser + "/ScratchCard";
    tree.AddMechanic("Eraser_" + std::to_string(index), centre,
                     Json::array({LevelTree::Component(
                         "Eraser", {{"MechanicExtras", LevelTree::Ref(eraser + "/EraserSprite")},
                                    {"scratchCard", LevelTree::Ref(card)},
                                    {"eraseMeter", LevelTree::Ref(card)}})}));
    tree.AddItem(eraser, "EraserSprite", cuts ? kToolPointer : Point{});
    // Over the cover's upper half, clear of the pointer at rest on the cover's centre and of
    // the path's turning points, where presses land.
    if (cuts) {
        const float height = size.y / 2 - kBrush;
        tree.AddTarget("CutTrigger_" + std::to_string(index),
                       {centre.x, centre.y + kBrush + height / 2},
                       {size.x - 2 * (kInset + kBrush), height});
    }
    // Live only once the eraser has set it up over its cover; its progress meter beside it.
    tree.AddSprite("ScratchCard",
                   {.under = eraser,
                    .inactive = true,
                    .components = Json::array({LevelTree::Component("ScratchCard"),
                                               LevelTree::Component("EraseProgress")})});

    tree.ScriptFields()[eraserField] = LevelTree::Ref(eraser);
    tree.ScriptFields()[coverField] = LevelTree::Ref(cover);
    return eraser;
}

/// An animated tool named `field`, switched off, bound to the script's `field`.
void AddTool(const std::string& field, LevelTree& tree) {
    tree.ScriptFields()[field] =
        LevelTree::Ref(tree.AddSkeleton(field, Json::array({1.f}), "Art", /*inactive=*/true));
}

void Build(const Json& row, LevelTree& tree) {
    const Json parts = row.value("parts", Json::array({Json::object()}));
    const bool cuts = row.contains("tool");
    if (cuts) AddTool(row.at("tool").get<std::string>(), tree);
    Json moves = Json::array();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        moves.push_back(LevelTree::Ref(BuildPart(parts[i], static_cast<int>(i), cuts, tree)));
        const auto [centre, size] = PlacementOf(parts.at(parts[i].value("hintOver", i)));
        tree.AddHint(Scrub::Path(centre, size));
    }
    if (row.value("recipe", false)) {
        tree.AddRootComponent(LevelTree::Component("SolutionRecipe", {{"Moves", moves}}));
    }
}

} // namespace

std::string AddPart(const Json& part, LevelTree& tree, int index) {
    const std::string eraser = BuildPart(part, index, false, tree);
    const auto [centre, size] = PlacementOf(part);
    tree.AddHint(Scrub::Path(centre, size));
    return eraser;
}

} // namespace levelgen::ScratchShape

LEVELGEN_FAMILY("scratch", levelgen::ScratchShape::Build);
