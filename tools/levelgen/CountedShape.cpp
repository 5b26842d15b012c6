// The counted family: two to four items, one target per item ("PassiveTrigger_0" up), scene
// objects the steps show, and one hint per item from its resting place onto its target.
//
// Targets stand side by side above the slot row. A hint first lifts the item straight up to
// just below the targets, then carries it across and up into its own target, so that on the
// way the lifted item touches no other target.
//
// Row members:
//   "items"     the number of items (default 2); "fields" their script fields (default
//               "Drag_0" up)
//   "slots"     the level's `ActivateSlots` count (default 0); "itemSlots" each item's slot
//               index (default: item i in slot i when slots are shown, else -1)
//   "targetOf"  the target index each item's hint leads to (default: its own index)
//   "collidersOff"  items whose collider starts switched off
//   "targetsOff"    targets that start switched off
//   "objects"   scene objects the script names, as for the drag family
//   "hinted"    the only item that gets a hint (default: every item)
//   "decoys"    [{"field", "slot"}, ...]: wrong items, without hints
//   "array"     the one array field that holds the items instead of "fields"
//   "cover"     true: a sprite `Cover`, switched off; "covers" true: `Covers`, one such
//               sprite per item over its target
//   "targetFields"  script fields bound to targets 0 up, in order
//   "objectList"    {"field", "count"}: a list field of that many sprites, switched off
//   "skeletons"     further skeletons the script names, as for the drag family
//   "fieldValues"   {field: value}: script fields written as they stand
#include "tools/levelgen/DragShape.h"

#include <string>
#include <vector>

namespace levelgen::CountedShape {

constexpr float kSpacing = 230.f;
constexpr Point kTargetSize{180, 2 * LevelTree::kDragLift + 120};
constexpr float kTargetY = 250.f;
constexpr float kRestY = -450.f;
/// Where the finger crosses over: the lifted item's collider stays below every target.
constexpr float kCrossY = -320.f;

float Column(int index, int count) {
    return kSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.f);
}

bool Listed(const Json& row, const char* member, int index) {
    for (const auto& entry : row.value(member, Json::array())) {
        if (entry.get<int>() == index) return true;
    }
    return false;
}

void Build(const Json& row, LevelTree& tree) {
    const int count = row.value("items", 2);
    const int slotCount = row.value("slots", 0);
    const auto slots = DragShape::SlotPositions(slotCount);
    std::vector<std::string> targets;
    for (int i = 0; i < count; ++i) {
        const auto path = tree.AddTarget("PassiveTrigger_" + std::to_string(i),
                                         {Column(i, count), kTargetY}, kTargetSize);
        if (Listed(row, "targetsOff", i)) tree.ObjectAt(path)["active"] = false;
        targets.push_back(path);
    }
    const Json targetFields = row.value("targetFields", Json::array());
    for (std::size_t i = 0; i < targetFields.size() && i < targets.size(); ++i) {
        tree.ScriptFields()[targetFields[i].get<std::string>()] = LevelTree::Ref(targets[i]);
    }
    DragShape::AddObjects(row, tree);
    DragShape::AddSkeletons(row, tree);
    if (row.contains("objectList")) {
        const auto& list = row.at("objectList");
        const auto field = list.at("field").get<std::string>();
        Json objects = Json::array();
        for (int i = 0; i < list.at("count").get<int>(); ++i) {
            objects.push_back(LevelTree::Ref(tree.AddSprite(
                field + "_" + std::to_string(i),
                {.at = {Column(i, count), kTargetY}, .size = {160, 160}, .inactive = true})));
        }
        tree.ScriptFields()[field] = std::move(objects);
    }
    const Json values = row.value("fieldValues", Json::object());
    for (const auto& [field, value] : values.items()) {
        tree.ScriptFields()[field] = value;
    }
    if (row.value("cover", false)) {
        tree.ScriptFields()["Cover"] = LevelTree::Ref(
            tree.AddSprite("Cover", {.at = {0, kTargetY}, .size = {300, 300}, .inactive = true}));
    }
    if (row.value("covers", false)) {
        Json covers = Json::array();
        for (int i = 0; i < count; ++i) {
            covers.push_back(LevelTree::Ref(tree.AddSprite(
                "Cover_" + std::to_string(i),
                {.at = {Column(i, count), kTargetY}, .size = {160, 160}, .inactive = true})));
        }
        tree.ScriptFields()["Covers"] = std::move(covers);
    }

    const Json fields = row.value("fields", Json::array());
    const Json itemSlots = row.value("itemSlots", Json::array());
    const Json targetOf = row.value("targetOf", Json::array());
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const int slot =
            index < itemSlots.size() ? itemSlots[index].get<int>() : (slotCount > 0 ? i : -1);
        const Point rest = slot >= 0 && slot < static_cast<int>(slots.size())
                               ? slots[static_cast<std::size_t>(slot)]
                               : Point{Column(i, count), kRestY};
        const auto name = "Drag_" + std::to_string(i);
        const auto path = DragShape::AddDrag(tree, name, rest);
        if (Listed(row, "collidersOff", i)) {
            for (auto& component : tree.ObjectAt(path + "/Item")["components"]) {
                if (component.at("type") == "BoxCollider") component["enabled"] = false;
            }
        }
        if (row.contains("array")) {
            tree.ScriptFields()[row.at("array").get<std::string>()].push_back(LevelTree::Ref(path));
        } else {
            tree.ScriptFields()[index < fields.size() ? fields[index].get<std::string>() : name] =
                LevelTree::Ref(path);
        }
        if (row.contains("hinted") && row.at("hinted").get<int>() != i) continue;
        const int target = index < targetOf.size() ? targetOf[index].get<int>() : i;
        const float x = Column(target, count);
        tree.AddHint(
            {rest, {rest.x, kCrossY}, {x, kCrossY}, {x, kTargetY - LevelTree::kDragLift / 2}});
    }
    int order = 1;
    for (const auto& decoy : row.value("decoys", Json::array())) {
        const int slot = decoy.value("slot", -1);
        const Point rest = slot >= 0 && slot < static_cast<int>(slots.size())
                               ? slots[static_cast<std::size_t>(slot)]
                               : Point{Column(count + order, count + order + 1), kRestY};
        tree.ScriptFields()[decoy.at("field").get<std::string>()] =
            LevelTree::Ref(DragShape::AddDrag(tree, "Decoy_" + std::to_string(order++), rest));
    }
}

} // namespace levelgen::CountedShape

LEVELGEN_FAMILY("counted", levelgen::CountedShape::Build);
