/*
 * Turns manifest rows into level assets, one JSON file per row. Family shapes enter a shared map
 * through `RegisterFamily`; `Generate` then picks the shape by the manifest's "family", builds a
 * `LevelTree` from the row for the layout every level shares, lets the shape add to it and writes
 * out the result. Inside the tree objects are plain JSON nested under "children" and name each
 * other by slash-separated paths. A parent must therefore exist before a child is added to it,
 * while a reference may be written before its object is there.
 */
#include "tools/levelgen/LevelGen.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

namespace levelgen {

namespace {

// A local static is built on first use, so a family file's static initialiser can register before
// this file's own statics would have been set up.
std::map<std::string, Shape>& Families() {
    static std::map<std::string, Shape> families;
    return families;
}

// Empty lists are left out altogether, so an object may lack "components" or "children"; code that
// appends to them relies on `operator[]` creating the member.
Json Object(const std::string& name, Json components = Json::array(),
            Json children = Json::array()) {
    Json object = {{"name", name}};
    if (!components.empty()) object["components"] = std::move(components);
    if (!children.empty()) object["children"] = std::move(children);
    return object;
}

// Turns the row's compact triples into named members: [2, 30, true] becomes Index 2, Frame 30,
// IsLooped true. A triple with fewer than three entries throws from `at`.
Json Cues(const Json& row) {
    Json cues = Json::array();
    for (const auto& cue : row.value("cues", Json::array())) {
        cues.push_back({{"Index", cue.at(0)}, {"Frame", cue.at(1)}, {"IsLooped", cue.at(2)}});
    }
    return cues;
}

} // namespace

// Needs "class", "key" and "animations" in the row, since `at` throws without them; `Generate`
// checks for them first. The script must stay the root's component 0 and the hint list component
// 1, because `ScriptFields` and `HintList` find them by position.
LevelTree::LevelTree(const Json& row) {
    Json script =
        Component(row.at("class").get<std::string>(), {{"PassiveTriggers", Json::array()},
                                                       {"IndexTime", Cues(row)},
                                                       {"LevelHint", Ref("")},
                                                       {"Skeleton_0", Ref("Art/Skeleton_0")},
                                                       {"mechanics", Ref("Mechanics")}});
    Json mechanics = Object(
        "Mechanics", Json::array({Component("Canvas", {{"sortingOrder", 50}}),
                                  Component("RectTransform", {{"size", Vec({1080, 1920})}})}));
    root_ = Object(row.at("key").get<std::string>(),
                   Json::array({script, Component("LevelHint", {{"Hints", Json::array()}})}),
                   Json::array({Object("Art"), Object("Play"), mechanics}));
    // Has to follow the assignment of `root_`: the skeleton is hung under "Art" by a lookup from
    // the root.
    AddSkeleton("Skeleton_0", row.at("animations"));
    for (const auto& name : row.value("sprites", Json::array())) {
        const auto field = name.get<std::string>();
        ScriptFields()[field] = Ref(AddSprite(field, {.size = {200, 200}}));
    }
}

// Use the reference at once rather than keeping one to a single field: ordered JSON stores members
// in a vector, so adding another field can move the values already there.
Json& LevelTree::ScriptFields() {
    return root_["components"][0]["fields"];
}

Json& LevelTree::HintList() {
    return root_["components"][1]["fields"]["Hints"];
}

// Walks down from the root one name at a time, so "Mechanics/Draw_0/Pen" takes three steps. Among
// siblings of the same name the first is found. A name that isn't there throws
// `std::invalid_argument`, which also covers a parent that has no children yet.
Json& LevelTree::At(const std::string& path) {
    Json* object = &root_;
    std::size_t from = 0;
    while (from < path.size()) {
        // After the last slash `find` gives npos, which `min` cuts to the path's length; `from`
        // then passes the end and the loop stops.
        const auto to = std::min(path.find('/', from), path.size());
        const auto name = path.substr(from, to - from);
        auto& children = (*object)["children"];
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&name](const Json& c) { return c.at("name") == name; });
        if (child == children.end()) throw std::invalid_argument("no object at " + path);
        object = &*child;
        from = to + 1;
    }
    return *object;
}

// Appending keeps the script and the hint list at positions 0 and 1.
void LevelTree::AddRootComponent(Json component) {
    root_["components"].push_back(std::move(component));
}

// The path is put together before the object is moved away. Names aren't checked for duplicates,
// and a second sibling of the same name would get a path that leads to the first. Appending can
// also move the siblings in memory, so don't hold a reference from `ObjectAt` across it.
std::string LevelTree::AddObject(const std::string& under, Json object) {
    const std::string path = under + "/" + object.at("name").get<std::string>();
    At(under)["children"].push_back(std::move(object));
    return path;
}

void LevelTree::SetActive(const std::string& path, bool active) {
    At(path)["active"] = active;
}

void LevelTree::SetComponentEnabled(const std::string& path, const std::string& type,
                                    bool enabled) {
    for (auto& component : At(path)["components"]) {
        if (component.at("type") == type) {
            component["enabled"] = enabled;
            return;
        }
    }
    // Reached when no component matches, so a misspelt type stops the run instead of leaving the
    // asset unchanged.
    throw std::invalid_argument("no " + type + " at " + path);
}

void LevelTree::SetRotation(const std::string& path, float degrees) {
    At(path)["rotation"] = {0.0, 0.0, degrees};
}

std::string LevelTree::AddSprite(const std::string& name, SpriteOptions options) {
    Json renderer = Component("SpriteRenderer");
    if (options.size.x != 0.f || options.size.y != 0.f) {
        renderer["fields"]["sprite"] = {{"name", name}, {"size", Vec(options.size)}};
    }
    // The renderer goes in at the front, so a component the caller passed at index 0 ends up at
    // index 1.
    options.components.insert(options.components.begin(), std::move(renderer));
    Json sprite = Object(name, std::move(options.components));
    if (!options.tag.empty()) sprite["tag"] = options.tag;
    if (options.inactive) sprite["active"] = false;
    sprite["position"] = Vec(options.at);
    return AddObject(options.under, std::move(sprite));
}

// Durations [1.0, 2.5] give "anim_0" lasting 1.0 and "anim_1" lasting 2.5.
std::string LevelTree::AddSkeleton(const std::string& name, const Json& durations,
                                   const std::string& under, bool inactive) {
    Json animations = Json::array();
    for (std::size_t i = 0; i < durations.size(); ++i) {
        animations.push_back({{"name", "anim_" + std::to_string(i)}, {"duration", durations[i]}});
    }
    Json skeleton = Object(
        name, Json::array({Component("Skeleton", {{"data", {{"animations", animations}}}})}));
    if (inactive) skeleton["active"] = false;
    return AddObject(under, std::move(skeleton));
}

std::string LevelTree::AddItem(const std::string& mechanic, const std::string& name,
                               Point collider) {
    // Worked out ahead of `AddSprite` because the item's `MechanicExtras` refers to the very
    // object that is about to be created.
    const std::string path = mechanic + "/" + name;
    Json components = Json::array();
    if (collider.x != 0.f || collider.y != 0.f) {
        components.push_back(
            Component("BoxCollider", {{"size", Vec(collider)}, {"isTrigger", true}}));
    }
    // Must be read before `MechanicExtras` is pushed; after that the list is never empty and every
    // item would be tagged and given a collider reference.
    const bool hasCollider = !components.empty();
    components.push_back(
        Component("MechanicExtras", {{"itemSprite", Ref(path)},
                                     {"itemCollider", hasCollider ? Ref(path) : Json(nullptr)},
                                     {"SpriteRendererEnabled", true}}));
    return AddSprite(name, {.under = mechanic,
                            .tag = hasCollider ? "ACTIVE_MECHANIC" : "",
                            .components = std::move(components)});
}

std::string LevelTree::AddMechanic(const std::string& name, Point at, Json components,
                                   const std::string& under) {
    Json mechanic = Object(name, std::move(components));
    mechanic["position"] = Vec(at);
    return AddObject(under, std::move(mechanic));
}

std::string LevelTree::AddTap(const std::string& name, Point at, bool item) {
    const std::string path = "Mechanics/" + name;
    AddMechanic(name, at,
                Json::array({Component("RectTransform", {{"size", Vec({200, 200})}}),
                             Component("Image"), Component("CustomButton"),
                             Component("Tap", {{"MechanicExtras", nullptr},
                                               {"CustomButton", Ref(path)}})}));
    if (item) {
        AddItem(path, "Item", {});
        // Index 3 is the `Tap` in the component list above; inserting or reordering components
        // there means changing this index too.
        At(path)["components"][3]["fields"]["MechanicExtras"] = Ref(path + "/Item");
    }
    return path;
}

// The reference to "Item" is written although nothing is there yet, so the caller has to add a
// child of exactly that name, as `AddDrag` does.
std::string LevelTree::AddDraggable(const std::string& name, const std::string& type, Point at,
                                    Point size, const std::string& under) {
    const std::string path = under + "/" + name;
    return AddMechanic(name, at,
                       Json::array({Component("RectTransform", {{"size", Vec(size)}}),
                                    Component("Image"), Component("TouchDrag"),
                                    Component(type, {{"MechanicExtras", Ref(path + "/Item")},
                                                     {"useCustomLocalPositionToReturn", false},
                                                     {"positionToReturn", Vec({0, 0})}})}),
                       under);
}

std::string LevelTree::AddDragToTarget(const std::string& name, const std::string& type, Point at,
                                       Point target) {
    // The number is the count of targets so far, read before `AddTarget` raises it: with two
    // targets present the new one is "PassiveTrigger_2". The box is 2 * 230 + 120 = 580 tall,
    // reaching 290 each way from its centre. The finger stops 115 below the centre and the 40-unit
    // collider spans 95 to 135 above it, so both fit.
    AddTarget("PassiveTrigger_" + std::to_string(ScriptFields()["PassiveTriggers"].size()), target,
              {200, 2 * kDragLift + 120});
    const std::string path = AddDrag(name, type, at);
    // The finger ends half a lift below the target's centre: inside the box, and so is the
    // lifted collider half a lift above it.
    AddHint({at, {target.x, target.y - kDragLift / 2}});
    return path;
}

std::string LevelTree::AddDrag(const std::string& name, const std::string& type, Point at) {
    const std::string path = AddDraggable(name, type, at);
    AddItem(path, "Item", {40, 40});
    return path;
}

// The mechanic is added first because the pen and the line are looked up under its path. A pen
// size of (0, 0) would leave the pen without a collider and untagged.
std::string LevelTree::AddDraw(const std::string& name, Point at, Point pen) {
    const std::string path = "Mechanics/" + name;
    AddMechanic(name, at,
                Json::array({Component("DrawUtility", {{"MechanicExtras", Ref(path + "/Pen")},
                                                       {"_line", Ref(path + "/Line")}})}));
    AddItem(path, "Pen", pen);
    AddObject(path, Object("Line", Json::array({Component("LineRenderer")})));
    return path;
}

// The script's list follows call order, so the order in which a shape adds targets decides their
// indices; the draw family's detour, added after the row, comes last.
std::string LevelTree::AddTarget(const std::string& name, Point centre, Point size) {
    Json target = Object(
        name, Json::array({Component("BoxCollider", {{"size", Vec(size)}, {"isTrigger", true}}),
                           Component("PassiveTrigger")}));
    target["tag"] = "PASSIVE_TRIGGER";
    target["position"] = Vec(centre);
    const std::string path = AddObject("Play", std::move(target));
    ScriptFields()["PassiveTriggers"].push_back(Ref(path));
    return path;
}

// `path` must hold at least one point, as the hand starts at `path.front()`. Hints are numbered by
// their own counter, so the first one's points are "Play/Hint_0/P0", "Play/Hint_0/P1" and so on.
void LevelTree::AddHint(const std::vector<Point>& path) {
    const std::string name = "Hint_" + std::to_string(hints_++);
    const std::string at = "Play/" + name;
    Json points = Json::array();
    Json locations = Json::array();
    for (std::size_t i = 0; i < path.size(); ++i) {
        Json point = Object("P" + std::to_string(i));
        point["position"] = Vec(path[i]);
        points.push_back(point);
        locations.push_back(Ref(at + "/P" + std::to_string(i)));
    }
    Json hand = Object("Icon", Json::array({Component("SpriteRenderer")}));
    hand["position"] = Vec(path.front());
    Json subMain = Object("SubMain", Json::array(), Json::array({hand}));
    // The hand's holder starts switched off, while the points beside it stay active.
    subMain["active"] = false;
    Json children = Json::array({subMain});
    for (auto& point : points) children.push_back(std::move(point));
    Json hint = Object(name,
                       Json::array({Component("Hint", {{"Locations", locations},
                                                       {"SubMain", Ref(at + "/SubMain")},
                                                       {"Icon", Ref(at + "/SubMain/Icon")},
                                                       {"IconSpr", Ref(at + "/SubMain/Icon")}})}),
                       children);
    AddObject("Play", std::move(hint));
    HintList().push_back(Ref(at));
}

// Moves the tree out and leaves this one empty, so it must be the last call on it.
Json LevelTree::Take() {
    return std::move(root_);
}

// Doesn't check that the path leads anywhere, which is what lets the constructor refer to
// "Art/Skeleton_0" before adding it.
Json LevelTree::Ref(const std::string& path) {
    return {{"ref", path}};
}

// Without fields the member is omitted; `AddSprite` creates it on demand when it sets a picture.
Json LevelTree::Component(const std::string& type, Json fields) {
    Json component = {{"type", type}};
    if (!fields.empty()) component["fields"] = std::move(fields);
    return component;
}

Json LevelTree::Vec(Point point) {
    return Json::array({point.x, point.y});
}

// The result exists so that `LEVELGEN_FAMILY` can initialise a static with the call. Registering a
// name again replaces the earlier shape.
bool RegisterFamily(const std::string& family, Shape shape) {
    Families()[family] = std::move(shape);
    return true;
}

bool Generate(const std::filesystem::path& manifestDirectory,
              const std::filesystem::path& outputDirectory) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(outputDirectory, error);
    for (const auto& entry : fs::directory_iterator(outputDirectory, error)) {
        const auto name = entry.path().filename().string();
        // Leaves other files in the directory alone; for keys with this prefix, the asset of a row
        // that has since been dropped doesn't linger.
        if (entry.path().extension() == ".json" && name.starts_with("Level_")) {
            fs::remove(entry.path(), error);
        }
    }
    bool ok = true;
    std::set<std::string> keys;
    // Directory iteration has no fixed order; the sorted set gives one, so the same row wins each
    // time two manifests share a key.
    std::set<fs::path> manifests;
    for (const auto& entry : fs::directory_iterator(manifestDirectory, error)) {
        if (entry.path().extension() == ".json") manifests.insert(entry.path());
    }
    // Tells whether the manifest directory could be opened: on failure the iterator equals the
    // end, the loop above runs zero times and `error` stays set.
    if (error) {
        std::cerr << "level_assets: cannot read " << manifestDirectory << ": " << error.message()
                  << "\n";
        return false;
    }
    for (const auto& manifestPath : manifests) {
        // With exceptions turned off, malformed JSON yields a discarded value that is no object,
        // so the file is reported below as having an unknown family.
        const Json manifest = Json::parse(std::ifstream(manifestPath), nullptr, false);
        const auto family = manifest.is_object() ? manifest.value("family", "") : "";
        const auto shape = Families().find(family);
        if (shape == Families().end()) {
            std::cerr << "level_assets: " << manifestPath << ": unknown family '" << family
                      << "'\n";
            ok = false;
            continue;
        }
        for (const auto& row : manifest.value("levels", Json::array())) {
            if (!row.contains("class") || !row.contains("key") || !row.contains("animations")) {
                std::cerr << "level_assets: " << manifestPath
                          << ": a row lacks class, key or animations: " << row.dump() << "\n";
                ok = false;
                continue;
            }
            const auto key = row["key"].get<std::string>();
            // The set spans all manifests because their assets share one directory. The first row
            // with a key keeps the file; later ones are reported and skipped.
            if (!keys.insert(key).second) {
                std::cerr << "level_assets: key " << key << " appears twice\n";
                ok = false;
                continue;
            }
            // A fresh tree per row restarts the hint and target numbering. An exception thrown by
            // the constructor or the shape isn't caught here and ends the whole run, unlike the
            // problems above, which only skip a row or a manifest.
            LevelTree tree(row);
            shape->second(row, tree);
            std::ofstream(outputDirectory / (key + ".json")) << tree.Take().dump(1) << "\n";
        }
    }
    return ok;
}

} // namespace levelgen
