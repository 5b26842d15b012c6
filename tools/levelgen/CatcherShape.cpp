// The catch family: a catcher in the slot row, the flower templates (switched off, each with a
// trigger box tagged "PASSIVE_TRIGGER") and the spawn points above the screen's middle, one of
// them straight above the catcher's slot, so that flowers from it fall into the catcher at
// rest. The hint sweeps the catcher up into the falling flowers.
//
// Row members: "flowers" (templates, default 2), "spawns": x of the spawn points.
#include "tools/levelgen/LevelGen.h"

#include <string>

namespace levelgen::CatcherShape {

constexpr Point kCatcherAt{0, -450};
constexpr Point kCatcherBox{200, 60};
constexpr Point kFlowerBox{80, 80};
constexpr float kSpawnY = 900.f;
constexpr Point kSweepTo{0, 300};

void Build(const Json& row, LevelTree& tree) {
    const auto catcher = tree.AddDraggable("Drag_0", "Drag", kCatcherAt, {200, 100});
    tree.AddItem(catcher, "Item", kCatcherBox);
    tree.ScriptFields()["Drag_0"] = LevelTree::Ref(catcher);

    Json flowers = Json::array();
    for (int i = 0; i < row.value("flowers", 2); ++i) {
        const auto name = "Flower_" + std::to_string(i);
        flowers.push_back(LevelTree::Ref(tree.AddSprite(
            name,
            {.size = {80, 80},
             .inactive = true,
             .tag = "PASSIVE_TRIGGER",
             .components = Json::array({LevelTree::Component(
                 "BoxCollider", {{"size", LevelTree::Vec(kFlowerBox)}, {"isTrigger", true}})})})));
    }
    tree.ScriptFields()["Flowers"] = flowers;

    Json spawns = Json::array();
    int index = 0;
    for (const auto& x : row.at("spawns")) {
        spawns.push_back(LevelTree::Ref(
            tree.AddObject("Play", {{"name", "Spawn_" + std::to_string(index++)},
                                    {"position", LevelTree::Vec({x.get<float>(), kSpawnY})}})));
    }
    tree.ScriptFields()["GenerationLocs"] = spawns;
    tree.AddHint({kCatcherAt, kSweepTo});
}

} // namespace levelgen::CatcherShape

LEVELGEN_FAMILY("catcher", levelgen::CatcherShape::Build);
