// The drag family: the right item and its decoys (in the slot row or above it), the target,
// the decoys' cover sign, further scene objects and skeletons, and a hint from the item onto
// the target, or off it for an item that starts on its target.
//
// The held item shows its item part, collider included, 230 above the finger (50 for the lift,
// 180 for the part). The target is therefore a tall box: the hint's last point lies inside
// it, and with the finger there the lifted collider lies inside it too. An item that starts on
// its target ("away") rests in the lower part of that box, so its lifted part is still inside
// after the press and the item only leaves the box when it is dragged aside.
//
// Row members:
//   "item"      the script's field of the right item (default "Drag_0")
//   "mode"      "away": the item starts on its target and the hint leads it off; otherwise
//               the hint leads it onto the target
//   "slots"     the level's `ActivateSlots` count (default 0); "slot" the item's slot index
//               (default -1: the item rests above the slot row)
//   "decoys"    [{"field", "slot"}, ...]: the wrong items; "decoyHint": the first one gets a
//               hint as well
//   "cover"     true: a `Cover` object, switched off, for the decoys' sign
//   "objects"   scene objects the script names: a name, or {"name", "inactive", "children"}
//   "skeletons" further skeletons: {"field", "animations", "inactive"}
//   "targets"   targets beside "PassiveTrigger_0", the right one (default 0)
//   "targetOff" true: "PassiveTrigger_0" starts switched off, for a level that switches it on
//   "fields"    further script fields with plain values: {"time": 0.5}
#include "tools/levelgen/DragShape.h"

#include <string>
#include <vector>

namespace levelgen::DragShape {

constexpr float kSlotRowY = -820.f;
constexpr float kSlotSpacing = 200.f;
constexpr float kLift = 230.f;
constexpr Point kTargetSize{200, 2 * kLift + 120};
constexpr Point kTarget{0, 250};
/// Where items outside the slot row rest: above the row's line at -700, clear of the target.
constexpr float kRestY = -450.f;
constexpr float kRestX = 250.f;
/// How far the hint of an item that starts on its target leads it aside.
constexpr float kAside = 450.f;

std::vector<Point> SlotPositions(int count) {
    static const std::vector<std::vector<int>> kPatterns = {
        {}, {2}, {1, 3}, {0, 2, 4}, {0, 1, 3, 4}};
    std::vector<Point> positions;
    if (count < 0 || count >= static_cast<int>(kPatterns.size())) return positions;
    for (const int slot : kPatterns[static_cast<std::size_t>(count)]) {
        positions.push_back({kSlotSpacing * static_cast<float>(slot - 2), kSlotRowY});
    }
    return positions;
}

/// Where an item with slot index `slot` rests: its slot, or the `order`-th place above the row.
Point RestingPlace(const std::vector<Point>& slots, int slot, int order) {
    if (slot >= 0 && slot < static_cast<int>(slots.size())) return slots[slot];
    return {order % 2 == 0 ? -kRestX : kRestX, kRestY};
}

std::string AddDrag(LevelTree& tree, const std::string& name, Point at) {
    std::string path = "Mechanics/" + name;
    tree.AddMechanic(
        name, at,
        Json::array(
            {LevelTree::Component("RectTransform", {{"size", LevelTree::Vec({100, 100})}}),
             LevelTree::Component("Image"), LevelTree::Component("TouchDrag"),
             LevelTree::Component("Drag", {{"MechanicExtras", LevelTree::Ref(path + "/Item")},
                                           {"useCustomLocalPositionToReturn", false},
                                           {"positionToReturn", LevelTree::Vec({0, 0})}})}));
    tree.AddItem(path, "Item", {40, 40});
    return path;
}

void AddObjects(const Json& row, LevelTree& tree) {
    for (const auto& entry : row.value("objects", Json::array())) {
        const Json spec = entry.is_string() ? Json{{"name", entry}} : entry;
        const auto name = spec.at("name").get<std::string>();
        const auto path =
            tree.AddSprite(name, {.size = {160, 160}, .inactive = spec.value("inactive", false)});
        for (int child = 0; child < spec.value("children", 0); ++child) {
            tree.AddSprite(name + "_" + std::to_string(child),
                           {.under = path, .size = {60, 60}, .inactive = true});
        }
        tree.ScriptFields()[name] = LevelTree::Ref(path);
    }
}

void AddSkeletons(const Json& row, LevelTree& tree) {
    for (const auto& spec : row.value("skeletons", Json::array())) {
        Json animations = Json::array();
        const auto& durations = spec.at("animations");
        for (std::size_t i = 0; i < durations.size(); ++i) {
            animations.push_back(
                {{"name", "anim_" + std::to_string(i)}, {"duration", durations[i]}});
        }
        const auto field = spec.at("field").get<std::string>();
        Json skeleton = {
            {"name", field},
            {"components", Json::array({LevelTree::Component(
                               "Skeleton", {{"data", {{"animations", animations}}}})})}};
        if (spec.value("inactive", false)) skeleton["active"] = false;
        tree.ScriptFields()[field] = LevelTree::Ref(tree.AddObject("Art", std::move(skeleton)));
    }
}

void Build(const Json& row, LevelTree& tree) {
    const auto slots = SlotPositions(row.value("slots", 0));
    const bool away = row.value("mode", std::string()) == "away";
    const Point item = away ? Point{kTarget.x, kTarget.y - kTargetSize.y / 2 + kLift / 2}
                            : RestingPlace(slots, row.value("slot", -1), 0);
    // An item that starts on its target has the box around its rest and its lifted part.
    const Point target = away ? Point{item.x, item.y + kLift / 2} : kTarget;
    const auto right = tree.AddTarget("PassiveTrigger_0", target, kTargetSize);
    if (row.value("targetOff", false)) tree.SetActive(right, false);
    for (int i = 1; i <= row.value("targets", 0); ++i) {
        tree.AddTarget("PassiveTrigger_" + std::to_string(i),
                       {kTarget.x + 2 * kRestX * static_cast<float>(i), -100}, {160, 160});
    }
    if (row.value("cover", false)) {
        tree.ScriptFields()["Cover"] = LevelTree::Ref(
            tree.AddSprite("Cover", {.at = kTarget, .size = {300, 300}, .inactive = true}));
    }
    AddObjects(row, tree);
    AddSkeletons(row, tree);
    const Json fields = row.value("fields", Json::object());
    for (const auto& [field, value] : fields.items()) tree.ScriptFields()[field] = value;

    tree.ScriptFields()[row.value("item", std::string("Drag_0"))] =
        LevelTree::Ref(AddDrag(tree, "Drag_0", item));
    // The finger ends half a lift below the target's centre: inside the target, and so is the
    // lifted part half a lift above it.
    const Point onto{target.x, target.y - kLift / 2};
    tree.AddHint({item, away ? Point{item.x + kAside, item.y} : onto});

    int order = 1;
    for (const auto& decoy : row.value("decoys", Json::array())) {
        const Point at = RestingPlace(slots, decoy.value("slot", -1), order);
        const auto name = "Decoy_" + std::to_string(order++);
        tree.ScriptFields()[decoy.at("field").get<std::string>()] =
            LevelTree::Ref(AddDrag(tree, name, at));
        if (order == 2 && row.value("decoyHint", false)) tree.AddHint({at, onto});
    }
}

} // namespace levelgen::DragShape

LEVELGEN_FAMILY("drag", levelgen::DragShape::Build);
