// The custom-tap family: one or more tap buttons, each with a hint pulsing on it (in the order
// the row lists them, which is the hint order), and the objects the level's handlers act on.
//
// Row members:
//   "taps"       [{"field": name, "count": n, "item": bool}]: a tap field, or with "count" an
//                array field of n taps; "item" gives each tap an item sprite (`MechanicExtras`);
//                "hinted": false leaves it without a hint (default true); "reveal": true adds
//                a hidden picture as the tap's next child, after its item; "angles": the
//                starting turns about z of an array's taps, in degrees (default none)
//   "objects"    [{"field": name, "count": n, "shown": k}]: sprite objects bound to a field (a
//                sprite renderer or a scene object), or with "count" to an array; only the
//                first k are switched on (default all); "mark": true gives each a hidden child
//                picture
//   "skeletons"  [{"field": name, "count": n, "animations": [durations], "shown": bool,
//                "paused": bool}]: further skeletons; "shown": false starts them switched off
//                (default true), "paused": true at time scale 0 (default false)
//   "board"      {"field": name, "angles": [degrees]}: a board sprite holding one tile sprite per
//                angle, turned about z by it, bound as an array to the field (default none)
//   "claw"       {"flowers": n, "angle": degrees}: a claw swinging by `angle` (default 45)
//                (fields shortArm, longArm, hand, head, angle) over n flowers with colliders
//                (default none)
//   "dropper"    true: a walking figure (baby) with a drop point (poopParent), a falling item
//                template (poop) and a "Closet" target below (default false)
//   "text"       {"field": name, "value": text}: a text showing `value` (default none)
//   "slider"     the field of a 0..1 slider at 1 with a fill image (default none)
//   "drag"       the field of a drag, or a list of fields of drags side by side, each with a
//                target of its own ("PassiveTrigger_<i>" in list order) and a hint after the
//                taps' (default none)
//   "drags"      {"field": name, "count": n}: an array field of n drags side by side, each with a
//                target of its own and a hint after the taps' (default none); "hintedFrom": k
//                makes the first k plain drags without target or hint; "startOnTarget": m
//                rests the next m on their targets, hinted off them
//   "hintOrder"  the hinted fields, or "field[i]", in the order of the script's mechanics
//                (default: taps, then drags)
//   "recipe"     the moves of a `SolutionRecipe`, for levels whose hints end too early: fields,
//                or "field[i]" for a tap of an array (default none)
#include "tools/levelgen/LevelGen.h"

#include <map>
#include <stdexcept>

namespace levelgen::customtap {

/// Taps sit three to a row, 300 apart, from this point down.
constexpr Point kFirstTap{-300, 400};
constexpr float kTapSpacing = 300.f;
constexpr int kTapsPerRow = 3;
/// Objects and skeletons stand in a column beside the taps.
constexpr Point kFirstObject{0, -200};
constexpr float kObjectSpacing = 60.f;
/// The drag starts low on the screen and its target stands above the taps.
constexpr Point kDragStart{0, -500};
constexpr Point kDragTarget{0, 650};
/// The drags of an array stand side by side, each below its own target.
constexpr Point kFirstOfDrags{-300, -500};
constexpr float kDragSpacing = 300.f;

/// The paths of one field's objects, bound to the field as one ref or, with "count", an array.
class FieldBinder {
public:
    explicit FieldBinder(LevelTree& tree) : tree_(tree) {}

    /// Makes the objects of `entry` with `make(name)` and binds them.
    template <class Make> void Bind(const Json& entry, Make make) {
        const auto field = entry.at("field").get<std::string>();
        if (!entry.contains("count")) {
            tree_.ScriptFields()[field] = LevelTree::Ref(paths_[field] = make(field));
            return;
        }
        Json refs = Json::array();
        for (int i = 0; i < entry.at("count").get<int>(); ++i) {
            const auto name = field + "_" + std::to_string(i);
            paths_[field + "[" + std::to_string(i) + "]"] = make(name);
            refs.push_back(LevelTree::Ref(paths_[field + "[" + std::to_string(i) + "]"]));
        }
        tree_.ScriptFields()[field] = refs;
    }
    /// The path made for `field` or "field[i]".
    const std::string& PathOf(const std::string& field) const {
        const auto path = paths_.find(field);
        if (path == paths_.end()) throw std::invalid_argument("recipe names no object: " + field);
        return path->second;
    }

private:
    LevelTree& tree_;
    std::map<std::string, std::string> paths_;
};

Point Nth(Point first, int index, float spacing, int perRow) {
    return {first.x + spacing * static_cast<float>(index % perRow),
            first.y - spacing * static_cast<float>(index / perRow)};
}

/// The number's text stands above the taps.
constexpr Point kText{0, 620};

void AddText(LevelTree& tree, const Json& entry) {
    const auto field = entry.at("field").get<std::string>();
    Json text = {{"name", field},
                 {"position", LevelTree::Vec(kText)},
                 {"components",
                  Json::array({LevelTree::Component("RectTransform",
                                                    {{"size", LevelTree::Vec({300, 120})}}),
                               LevelTree::Component("Text", {{"text", entry.at("value")}})})}};
    tree.AddObject("Mechanics", std::move(text));
    tree.ScriptFields()[field] = LevelTree::Ref("Mechanics/" + field);
}

void AddSlider(LevelTree& tree, const std::string& field) {
    const std::string path = "Mechanics/" + field;
    Json fill = {{"name", "Fill"},
                 {"components", Json::array({LevelTree::Component("RectTransform"),
                                             LevelTree::Component("Image")})}};
    Json slider = {
        {"name", field},
        {"position", LevelTree::Vec({0, 800})},
        {"components",
         Json::array(
             {LevelTree::Component("RectTransform", {{"size", LevelTree::Vec({600, 40})}}),
              LevelTree::Component("Slider", {{"value", 1.0},
                                              {"interactable", false},
                                              {"fillRect", LevelTree::Ref(path + "/Fill")}})})},
        {"children", Json::array({fill})}};
    tree.AddObject("Mechanics", std::move(slider));
    tree.ScriptFields()[field] = LevelTree::Ref(path);
}

/// The claw swings about a point low on the screen; its flowers are bars across the swing, one
/// above the other, so that each shot grabs the nearest one left whatever the arm's angle.
constexpr Point kClawPivot{0, -700};
constexpr float kHandReach = 150.f;
constexpr float kFirstFlower = 250.f;
constexpr float kFlowerSpacing = 80.f;

void AddClaw(LevelTree& tree, const Json& entry) {
    const auto shortArm = tree.AddSprite("shortArm", {.at = kClawPivot, .size = {60, 60}});
    const auto longArm = tree.AddSprite("longArm", {.under = shortArm, .size = {30, 150}});
    const auto hand = tree.AddSprite("hand", {.under = longArm, .at = {0, kHandReach}, .size = {60, 40}});
    const auto head = tree.AddSprite("head", {.at = {kClawPivot.x, kClawPivot.y - 100}, .size = {200, 100}});
    for (int i = 0; i < entry.at("flowers").get<int>(); ++i) {
        const float height = kFirstFlower + kFlowerSpacing * static_cast<float>(i);
        // Wide enough for a 45 degree swing at its height.
        const Point size{2 * height + 200, 50};
        tree.AddSprite("Flower_" + std::to_string(i),
                       {.at = {kClawPivot.x, kClawPivot.y + height},
                        .size = size,
                        .components = Json::array({LevelTree::Component(
                            "BoxCollider", {{"size", LevelTree::Vec(size)}, {"isTrigger", true}})})});
    }
    auto& fields = tree.ScriptFields();
    fields["shortArm"] = LevelTree::Ref(shortArm);
    fields["longArm"] = LevelTree::Ref(longArm);
    fields["hand"] = LevelTree::Ref(hand);
    fields["head"] = LevelTree::Ref(head);
    fields["angle"] = entry.value("angle", 45.0);
}

/// The figure walks high on the screen from the left; the target spans its whole walk below.
constexpr Point kFigure{-350, 600};
constexpr Point kDropPoint{0, -80};
constexpr Point kCloset{0, -700};
constexpr Point kClosetSize{1600, 100};

void AddDropper(LevelTree& tree) {
    const auto baby = tree.AddSprite("baby", {.at = kFigure, .size = {160, 160}});
    const auto dropPoint = tree.AddSprite("poopParent", {.under = baby, .at = kDropPoint});
    const auto item = tree.AddSprite(
        "poop", {.size = {50, 50},
                 .inactive = true,
                 .components = Json::array({LevelTree::Component("RigidBody")})});
    tree.AddSprite("Closet", {.at = kCloset,
                              .size = kClosetSize,
                              .components = Json::array({LevelTree::Component(
                                  "BoxCollider", {{"size", LevelTree::Vec(kClosetSize)}})})});
    auto& fields = tree.ScriptFields();
    fields["baby"] = LevelTree::Ref(baby);
    fields["poopParent"] = LevelTree::Ref(dropPoint);
    fields["poop"] = LevelTree::Ref(item);
}

/// The board stands above the taps; its tiles sit in a row across it.
constexpr Point kBoard{0, 700};
constexpr float kTileSpacing = 220.f;

void AddBoard(LevelTree& tree, const Json& entry) {
    const auto board = tree.AddSprite("Board", {.at = kBoard, .size = {900, 260}});
    const auto& angles = entry.at("angles");
    const float first = -kTileSpacing * static_cast<float>(angles.size() - 1) / 2.f;
    Json tiles = Json::array();
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const auto name = entry.at("field").get<std::string>() + "_" + std::to_string(i);
        const auto path =
            tree.AddSprite(name, {.under = board,
                                  .at = {first + kTileSpacing * static_cast<float>(i), 0},
                                  .size = {200, 200}});
        tree.SetRotation(path, angles[i].get<float>());
        tiles.push_back(LevelTree::Ref(path));
    }
    tree.ScriptFields()[entry.at("field").get<std::string>()] = tiles;
}

/// The hints a shape made, by the path of the object each shows, to put them in the order
/// a row's "hintOrder" gives.
class HintBook {
public:
    explicit HintBook(LevelTree& tree) : tree_(tree) {}

    /// Adds the hint along `path` for the object at `object`.
    void Add(const std::string& object, const std::vector<Point>& path) {
        tree_.AddHint(path);
        hints_[object] = tree_.HintList().back();
    }
    /// Records the hint the core just added for the object at `object`.
    void Record(const std::string& object) { hints_[object] = tree_.HintList().back(); }
    /// The hint list as `order` (fields or "field[i]", through `binder`) lists it.
    void Reorder(const Json& order, const FieldBinder& binder) {
        Json hints = Json::array();
        for (const auto& field : order) {
            const auto hint = hints_.find(binder.PathOf(field.get<std::string>()));
            if (hint == hints_.end())
                throw std::invalid_argument("hint order names an unhinted object: " + field.dump());
            hints.push_back(hint->second);
        }
        tree_.HintList() = hints;
    }

private:
    LevelTree& tree_;
    std::map<std::string, Json> hints_;
};

/// Unhinted drags of an array stand in a row of their own.
constexpr Point kFirstUnhintedDrag{-400, -250};
constexpr float kUnhintedDragSpacing = 160.f;
constexpr int kUnhintedDragsPerRow = 6;

void AddDrags(const Json& entry, LevelTree& tree, FieldBinder& binder, HintBook& hints) {
    const int hintedFrom = entry.value("hintedFrom", 0);
    const int startOnTarget = entry.value("startOnTarget", 0);
    int index = 0;
    binder.Bind(entry, [&](const std::string& name) {
        const int i = index++;
        if (i < hintedFrom) {
            return tree.AddDrag(name, "Drag",
                                Nth(kFirstUnhintedDrag, i, kUnhintedDragSpacing,
                                    kUnhintedDragsPerRow));
        }
        const Point at = Nth(kFirstOfDrags, i - hintedFrom, kDragSpacing, kTapsPerRow);
        const Point top{at.x, kDragTarget.y};
        if (i - hintedFrom >= startOnTarget) {
            const auto path = tree.AddDragToTarget(name, "Drag", at, top);
            hints.Record(path);
            return path;
        }
        // It rests on its target and is hinted off it, upwards.
        tree.AddTarget("PassiveTrigger_" + std::to_string(tree.ScriptFields()["PassiveTriggers"].size()),
                       at, {200, 2 * LevelTree::kDragLift + 120});
        const auto path = tree.AddDrag(name, "Drag", at);
        hints.Add(path, {at, {top.x, top.y - LevelTree::kDragLift / 2}});
        return path;
    });
}

void Build(const Json& row, LevelTree& tree) {
    FieldBinder binder(tree);
    HintBook hints(tree);
    int taps = 0;
    for (const auto& entry : row.value("taps", Json::array())) {
        const bool item = entry.value("item", false);
        const bool hinted = entry.value("hinted", true);
        const bool reveal = entry.value("reveal", false);
        const Json angles = entry.value("angles", Json::array());
        std::size_t made = 0;
        binder.Bind(entry, [&](const std::string& name) {
            const Point at = Nth(kFirstTap, taps++, kTapSpacing, kTapsPerRow);
            const auto path = tree.AddTap(name, at, item);
            if (made < angles.size()) tree.SetRotation(path, angles[made].get<float>());
            ++made;
            if (hinted) hints.Add(path, {at});
            if (reveal) {
                tree.AddSprite("Revealed", {.under = path, .size = {120, 120}, .inactive = true});
            }
            return path;
        });
    }
    int objects = 0;
    for (const auto& entry : row.value("objects", Json::array())) {
        const int shown = entry.value("shown", entry.value("count", 1));
        const bool mark = entry.value("mark", false);
        int made = 0;
        binder.Bind(entry, [&](const std::string& name) {
            const auto path =
                tree.AddSprite(name, {.at = Nth(kFirstObject, objects++, kObjectSpacing, 1),
                                      .size = {100, 40},
                                      .inactive = made++ >= shown});
            if (mark) tree.AddSprite("Mark", {.under = path, .size = {60, 30}, .inactive = true});
            return path;
        });
    }
    for (const auto& entry : row.value("skeletons", Json::array())) {
        binder.Bind(entry, [&](const std::string& name) {
            const auto path =
                tree.AddSkeleton(name, entry.at("animations"), "Art", !entry.value("shown", true));
            if (entry.value("paused", false))
                tree.ObjectAt(path)["components"][0]["fields"]["timeScale"] = 0.0;
            return path;
        });
    }
    if (row.contains("board")) AddBoard(tree, row.at("board"));
    if (row.contains("text")) AddText(tree, row.at("text"));
    if (row.contains("claw")) AddClaw(tree, row.at("claw"));
    if (row.value("dropper", false)) AddDropper(tree);
    if (row.contains("slider")) AddSlider(tree, row.at("slider").get<std::string>());
    if (row.contains("drag")) {
        // A list of fields: drags side by side, each with its own target. A drag given as
        // {"field", "hiddenTarget"} has its target bound under that field and off at load, for
        // the script to show.
        const Json fields =
            row.at("drag").is_array() ? row.at("drag") : Json::array({row.at("drag")});
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Point at{kDragStart.x + kDragSpacing * static_cast<float>(i), kDragStart.y};
            const Json entry = fields[i].is_object() ? fields[i] : Json{{"field", fields[i]}};
            std::string target;
            binder.Bind(entry, [&](const std::string& name) {
                const auto path = tree.AddDragToTarget(name, "Drag", at, {at.x, kDragTarget.y});
                target = tree.ScriptFields()["PassiveTriggers"].back().at("ref");
                hints.Record(path);
                return path;
            });
            if (entry.contains("hiddenTarget")) {
                binder.Bind({{"field", entry.at("hiddenTarget")}}, [&](const std::string&) {
                    tree.SetActive(target, false);
                    return target;
                });
            }
        }
    }
    if (row.contains("drags")) AddDrags(row.at("drags"), tree, binder, hints);
    if (row.contains("hintOrder")) hints.Reorder(row.at("hintOrder"), binder);
    if (row.contains("recipe")) {
        Json moves = Json::array();
        for (const auto& move : row.at("recipe")) {
            moves.push_back(LevelTree::Ref(binder.PathOf(move.get<std::string>())));
        }
        tree.AddRootComponent(LevelTree::Component("SolutionRecipe", {{"Moves", moves}}));
    }
}

} // namespace levelgen::customtap

LEVELGEN_FAMILY("customtap", levelgen::customtap::Build);
