// The sandbox drag family: pieces dragged onto targets of their own, each with a hint from its
// start onto its target, and the sprites the level shows as pieces are placed.
//
// Piece i's target is "PassiveTrigger_" followed by i; targets stand in a row across the
// upper half, the pieces in a row below them, piece i under target i.
//
// Row members:
//   "pieces"   {"field": name, "count": n}: an array field of n drags, or {"fields": [names]}:
//              one drag field per name
//   "heldBack" piece indices whose item colliders start off and whose targets start
//              switched off, until an earlier step hands them on (default none)
//   "placed"   [{"field": name, "inactive": bool, "count": n}]: an array field of sprites, by
//              default one per piece over its piece's target (default none)
//   "recipe"   the moves of a `SolutionRecipe`: piece indices (default none)
#include "tools/levelgen/LevelGen.h"

#include <string>
#include <vector>

namespace levelgen::SandboxDragShape {

constexpr float kSpacing = 220.f;
constexpr float kTargetY = 250.f;
constexpr float kPieceY = -450.f;

float Column(int index, int count) {
    return kSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.f);
}

/// The pieces' field names, one per piece, and whether they make one array field.
std::vector<std::string> PieceNames(const Json& spec, bool& asArray) {
    std::vector<std::string> names;
    asArray = spec.contains("count");
    if (asArray) {
        const auto field = spec.at("field").get<std::string>();
        for (int i = 0; i < spec.at("count").get<int>(); ++i)
            names.push_back(field + "_" + std::to_string(i));
    } else {
        for (const auto& name : spec.at("fields")) names.push_back(name.get<std::string>());
    }
    return names;
}

void Build(const Json& row, LevelTree& tree) {
    bool asArray = false;
    const auto names = PieceNames(row.at("pieces"), asArray);
    const int count = static_cast<int>(names.size());
    Json pieces = Json::array();
    for (int i = 0; i < count; ++i) {
        const auto path = tree.AddDragToTarget(names[i], "Drag", {Column(i, count), kPieceY},
                                               {Column(i, count), kTargetY});
        if (asArray) {
            pieces.push_back(LevelTree::Ref(path));
        } else {
            tree.ScriptFields()[names[i]] = LevelTree::Ref(path);
        }
    }
    if (asArray) tree.ScriptFields()[row.at("pieces").at("field").get<std::string>()] = pieces;
    for (const auto& held : row.value("heldBack", Json::array())) {
        const auto index = held.get<std::size_t>();
        tree.SetComponentEnabled("Mechanics/" + names.at(index) + "/Item", "BoxCollider", false);
        tree.SetActive("Play/PassiveTrigger_" + std::to_string(index), false);
    }

    for (const auto& spec : row.value("placed", Json::array())) {
        const auto field = spec.at("field").get<std::string>();
        Json sprites = Json::array();
        const int placed = spec.value("count", count);
        for (int i = 0; i < placed; ++i) {
            sprites.push_back(LevelTree::Ref(tree.AddSprite(
                field + "_" + std::to_string(i), {.at = {Column(i, placed), kTargetY},
                                                  .size = {180, 180},
                                                  .inactive = spec.value("inactive", false)})));
        }
        tree.ScriptFields()[field] = sprites;
    }

    if (row.contains("recipe")) {
        Json moves = Json::array();
        for (const auto& piece : row.at("recipe")) {
            moves.push_back(LevelTree::Ref("Mechanics/" + names.at(piece.get<std::size_t>())));
        }
        tree.AddRootComponent(LevelTree::Component("SolutionRecipe", {{"Moves", moves}}));
    }
}

} // namespace levelgen::SandboxDragShape

LEVELGEN_FAMILY("sandboxdrag", levelgen::SandboxDragShape::Build);
