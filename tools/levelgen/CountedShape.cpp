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
//   "targets"   the number of targets (default: one per item)
//   "targetOf"  the target index each item's hint leads to (default: its own index)
//   "collidersOff"  items whose collider starts switched off
//   "targetsOff"    targets that start switched off
//   "objects"   scene objects the script names, as for the drag family
//   "hinted"    the only item that gets a hint (default: every item)
//   "decoys"    [{"field", "slot"}, ...]: wrong items, without hints
//   "array"     the one array field that holds the items instead of "fields"
//   "cover"     true: a sprite `Cover`, switched off; "covers" true: `Covers`, one such
//               sprite per item over its target
//   "away"      true: each item starts in the lower part of its own target and its hint leads
//               it sideways out of it, away from the other targets
//   "skeletons" further skeletons, as for the drag family
//   "entries"   {"field", "animations"}: an array field of one object per target, switched off
//               over it: a skeleton with those animations, or a sprite without them
//   "itemsOff"  items that start switched off
//   "targetFields"  script fields bound to the targets, in target order
//   "values"    further script fields with plain values: {"wreath": {...}}
//   "scratch"   a scratch part after the items, as the scratch family builds one
//               ({"eraser", "cover", "at", "size"}), its cover switched off; its hint follows
//               the items'
//   "rope"      a bone of `Skeleton_0` and its follower: {"field", "bone", "at"} (the bone's
//               setup place, in the skeleton's space), the follower first following the bone
//   "recipe"    the moves of a `SolutionRecipe`: [{"item", "onto"}, ...], "onto" the target a
//               move carries the item straight onto (default: along its hint)
#include "tools/levelgen/DragShape.h"
#include "tools/levelgen/ScratchShape.h"

#include <string>
#include <vector>

namespace levelgen::CountedShape {

constexpr float kSpacing = 230.f;
constexpr Point kTargetSize{180, 2 * LevelTree::kDragLift + 120};
constexpr float kTargetY = 250.f;
constexpr float kRestY = -450.f;
/// Where the finger crosses over: the lifted item's collider stays below every target.
constexpr float kCrossY = -320.f;
/// Where an item that starts on its target rests: low in the target, so that its lifted part
/// is still inside it after the press.
constexpr float kAwayRestY = kTargetY - kTargetSize.y / 2 + LevelTree::kDragLift / 2;
/// How far the hint of such an item leads it aside, clear of every target.
constexpr float kAside = 450.f;

float Column(int index, int count) {
    return kSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2.f);
}

bool Listed(const Json& row, const char* member, int index) {
    for (const auto& entry : row.value(member, Json::array())) {
        if (entry.get<int>() == index) return true;
    }
    return false;
}

/// The array field `spec` names, one object per target over it, switched off.
void AddEntries(const Json& spec, int targetCount, LevelTree& tree) {
    const auto field = spec.at("field").get<std::string>();
    Json entries = Json::array();
    for (int i = 0; i < targetCount; ++i) {
        const auto name = field + "_" + std::to_string(i);
        const Point at{Column(i, targetCount), kTargetY};
        std::string path;
        if (spec.contains("animations")) {
            path = tree.AddSkeleton(name, spec.at("animations"), "Art", /*inactive=*/true);
            tree.ObjectAt(path)["position"] = LevelTree::Vec(at);
        } else {
            path = tree.AddSprite(name, {.at = at, .size = {160, 160}, .inactive = true});
        }
        entries.push_back(LevelTree::Ref(path));
    }
    tree.ScriptFields()[field] = std::move(entries);
}

/// The rope of a row: a bone of `Skeleton_0` and a sprite that follows it.
void AddRope(const Json& rope, LevelTree& tree) {
    const auto at = rope.at("at").get<std::vector<float>>();
    const auto bone = rope.value("bone", std::string("rope"));
    const std::string rig = "Art/Skeleton_0";
    tree.ObjectAt(rig)["components"][0]["fields"]["data"]["bones"] =
        Json::array({{{"name", bone}, {"position", Json::array({at.at(0), at.at(1)})}}});
    const auto field = rope.value("field", std::string("rope"));
    const auto path = tree.AddSprite(
        field,
        {.at = {at.at(0), at.at(1)},
         .size = {40, 200},
         .components = Json::array({LevelTree::Component(
             "BoneFollower", {{"skeleton", LevelTree::Ref(rig)}, {"bone", bone}, {"mode", 0}})})});
    tree.ScriptFields()[field] = LevelTree::Ref(path);
}

void Build(const Json& row, LevelTree& tree) {
    const int count = row.value("items", 2);
    const int targetCount = row.value("targets", count);
    const int slotCount = row.value("slots", 0);
    const auto slots = DragShape::SlotPositions(slotCount);
    const Json targetFields = row.value("targetFields", Json::array());
    for (int i = 0; i < targetCount; ++i) {
        const auto path = tree.AddTarget("PassiveTrigger_" + std::to_string(i),
                                         {Column(i, targetCount), kTargetY}, kTargetSize);
        if (Listed(row, "targetsOff", i)) tree.ObjectAt(path)["active"] = false;
        if (static_cast<std::size_t>(i) < targetFields.size()) {
            tree.ScriptFields()[targetFields[static_cast<std::size_t>(i)].get<std::string>()] =
                LevelTree::Ref(path);
        }
    }
    DragShape::AddObjects(row, tree);
    DragShape::AddSkeletons(row, tree);
    if (row.contains("entries")) AddEntries(row.at("entries"), targetCount, tree);
    const Json values = row.value("values", Json::object());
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
        const bool away = row.value("away", false);
        const Point rest = away ? Point{Column(i, targetCount), kAwayRestY}
                           : slot >= 0 && slot < static_cast<int>(slots.size())
                               ? slots[static_cast<std::size_t>(slot)]
                               : Point{Column(i, count), kRestY};
        const auto name = "Drag_" + std::to_string(i);
        const auto path = DragShape::AddDrag(tree, name, rest);
        if (Listed(row, "itemsOff", i)) tree.SetActive(path, false);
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
        if (away) {
            const float aside = 2 * i < count - 1 ? -kAside : kAside;
            tree.AddHint({rest, {rest.x + aside, rest.y}});
            continue;
        }
        const int target = index < targetOf.size() ? targetOf[index].get<int>() : i;
        const float x = Column(target, targetCount);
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
    if (row.contains("rope")) AddRope(row.at("rope"), tree);
    if (row.contains("recipe")) {
        Json moves = Json::array();
        Json onto = Json::array();
        for (const auto& move : row.at("recipe")) {
            moves.push_back(
                LevelTree::Ref("Mechanics/Drag_" + std::to_string(move.at("item").get<int>())));
            onto.push_back(move.contains("onto")
                               ? LevelTree::Ref("Play/PassiveTrigger_" +
                                                std::to_string(move.at("onto").get<int>()))
                               : Json());
        }
        tree.AddRootComponent(
            LevelTree::Component("SolutionRecipe", {{"Moves", moves}, {"Paths", onto}}));
    }
    if (row.contains("scratch")) {
        const Json& part = row.at("scratch");
        ScratchShape::AddPart(part, tree);
        tree.SetActive("Mechanics/" + part.value("cover", std::string("Cover")), false);
    }
}

} // namespace levelgen::CountedShape

LEVELGEN_FAMILY("counted", levelgen::CountedShape::Build);
