// The bespoke drag puzzles: levels with their own rules, whose layout each row spells out object
// by object (items, targets, slots nested in cones, bodies, buttons, extra skeletons), since no
// two of them share one.
//
// Row members:
//   "layout"  [entries], each {"kind", "name", ...}, added in order; hints are added in the
//             order of the entries that carry one, which is the script's hint order:
//     "drag"     a draggable item at "at" ([x, y]) under "under" (default "Mechanics"); "hint":
//                [[x, y], ...] its hint's path;
//                "collider": its item's trigger box (default [40, 40]); "body": the fields of
//                a rigid body on the item; "inactive"
//     "target"   a trigger box tagged "PASSIVE_TRIGGER" with a PassiveTrigger, at "at" of size
//                "size", under "under" (default "Play"), listed in `PassiveTriggers`; "inactive"
//     "node"     an empty object at "at" under "under" (default "Play")
//     "sprite"   a sprite of "size" at "at" under "under" (default "Art"); "tag"; "inactive";
//                "collider": a solid box of that size ("trigger": a trigger one); "body": the
//                fields of a rigid body
//     "skeleton" a skeleton with "animations" (durations) under "Art"; "inactive"
//     "tap"      a tap button at "at"; "hint" as for a drag
//     "draw"     a draw mechanic resting at "at"; "hint" as for a drag
//   Every entry with "field" (a name or a list of names) binds it to those script fields; a
//   field ending in "[]" collects the entries naming it into an array field, in order.
//   "fields"  further script fields with plain values
//   "recipe"  the moves of a `SolutionRecipe`, by entry name, or by path where names repeat;
//             "holds" the seconds each tap move holds its press
//   "completions" the completion calls of the winning step, when more than one
#include "tools/levelgen/LevelGen.h"

#include <map>
#include <string>
#include <vector>

namespace levelgen::BespokeDragShape {

Point At(const Json& entry, const char* member = "at") {
    const auto point = entry.value(member, Json::array({0, 0}));
    return {point.at(0).get<float>(), point.at(1).get<float>()};
}

std::vector<Point> Path(const Json& points) {
    std::vector<Point> path;
    for (const auto& point : points)
        path.push_back({point.at(0).get<float>(), point.at(1).get<float>()});
    return path;
}

void BindField(LevelTree& tree, std::string field, const std::string& path) {
    if (field.ends_with("[]")) {
        field.resize(field.size() - 2);
        auto& list = tree.ScriptFields()[field];
        if (!list.is_array()) list = Json::array();
        list.push_back(LevelTree::Ref(path));
    } else {
        tree.ScriptFields()[field] = LevelTree::Ref(path);
    }
}

void Bind(LevelTree& tree, const Json& entry, const std::string& path) {
    if (!entry.contains("field")) return;
    const auto& field = entry.at("field");
    if (field.is_string()) {
        BindField(tree, field.get<std::string>(), path);
        return;
    }
    for (const auto& each : field) BindField(tree, each.get<std::string>(), path);
}

Json Box(Point size, bool trigger) {
    return LevelTree::Component("BoxCollider",
                                {{"size", LevelTree::Vec(size)}, {"isTrigger", trigger}});
}

std::string AddNode(LevelTree& tree, const Json& entry, Json components) {
    Json object = {{"name", entry.at("name")}};
    if (!components.empty()) object["components"] = std::move(components);
    object["position"] = LevelTree::Vec(At(entry));
    if (entry.contains("tag")) object["tag"] = entry.at("tag");
    return tree.AddObject(entry.value("under", std::string("Play")), std::move(object));
}

std::string AddEntry(LevelTree& tree, const Json& entry) {
    const auto kind = entry.at("kind").get<std::string>();
    const auto name = entry.at("name").get<std::string>();
    if (kind == "drag") {
        const auto path = tree.AddDraggable(name, "Drag", At(entry), {100, 100},
                                            entry.value("under", std::string("Mechanics")));
        tree.AddItem(path, "Item",
                     entry.contains("collider") ? At(entry, "collider") : Point{40, 40});
        if (entry.contains("body")) {
            tree.ObjectAt(path)["components"].push_back(
                LevelTree::Component("RigidBody", entry.at("body")));
        }
        return path;
    }
    if (kind == "target") {
        const auto path = AddNode(
            tree, entry,
            Json::array({Box(At(entry, "size"), true), LevelTree::Component("PassiveTrigger")}));
        tree.ObjectAt(path)["tag"] = "PASSIVE_TRIGGER";
        tree.ScriptFields()["PassiveTriggers"].push_back(LevelTree::Ref(path));
        return path;
    }
    if (kind == "node") return AddNode(tree, entry, Json::array());
    if (kind == "sprite") {
        Json components = Json::array();
        if (entry.contains("collider")) {
            components.push_back(Box(At(entry, "collider"), entry.value("trigger", false)));
        }
        if (entry.contains("body")) {
            components.push_back(LevelTree::Component("RigidBody", entry.at("body")));
        }
        return tree.AddSprite(name, {.under = entry.value("under", std::string("Art")),
                                     .at = At(entry),
                                     .size = At(entry, "size"),
                                     .tag = entry.value("tag", std::string()),
                                     .components = std::move(components)});
    }
    if (kind == "skeleton") return tree.AddSkeleton(name, entry.at("animations"));
    if (kind == "tap") return tree.AddTap(name, At(entry));
    if (kind == "draw") return tree.AddDraw(name, At(entry), {40, 40});
    throw std::invalid_argument("unknown layout kind " + kind);
}

void Build(const Json& row, LevelTree& tree) {
    std::map<std::string, std::string> paths;
    for (const auto& entry : row.at("layout")) {
        const auto path = AddEntry(tree, entry);
        paths[entry.at("name").get<std::string>()] = path;
        if (entry.value("inactive", false)) tree.SetActive(path, false);
        Bind(tree, entry, path);
        if (entry.contains("hint")) tree.AddHint(Path(entry.at("hint")));
    }
    const Json fields = row.value("fields", Json::object());
    for (const auto& [field, value] : fields.items()) tree.ScriptFields()[field] = value;
    if (row.contains("completions")) {
        tree.AddRootComponent(
            LevelTree::Component("ExpectedCompletions", {{"Count", row.at("completions")}}));
    }
    if (row.contains("recipe")) {
        Json moves = Json::array();
        for (const auto& move : row.at("recipe")) {
            const auto name = move.get<std::string>();
            const auto path = paths.find(name);
            moves.push_back(LevelTree::Ref(path != paths.end() ? path->second : name));
        }
        Json recipe = {{"Moves", moves}};
        if (row.contains("holds")) recipe["HoldSeconds"] = row.at("holds");
        tree.AddRootComponent(LevelTree::Component("SolutionRecipe", recipe));
    }
}

} // namespace levelgen::BespokeDragShape

LEVELGEN_FAMILY("bespokedrag", levelgen::BespokeDragShape::Build);
