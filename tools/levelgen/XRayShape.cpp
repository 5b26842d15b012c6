// The x-ray family: a lens (parked in the slot row; the level puts it in slot 0), one target
// at the hidden spot, the cover over it, and a hint from the lens onto the target.
//
// The held lens shows its item, collider included, 230 above the finger (50 for the lift, 180
// for the item). The target is therefore a tall box: the hint's last point lies inside it, and
// with the finger there the lifted collider lies inside it too.
//
// Row members: "cover" (false: no `Cover` field), "target" ([x, y] of the hidden spot, default
// [0, 250]).
#include "tools/levelgen/LevelGen.h"

namespace levelgen {
namespace {

/// The middle slot of the shipped scene's slot row.
constexpr Point kSlot{0, -820};
constexpr float kLift = 230.f;
constexpr Point kTargetSize{200, 2 * kLift + 120};

void Build(const Json& row, LevelTree& tree) {
    const auto at = row.value("target", std::vector<float>{0.f, 250.f});
    const Point hidden{at.at(0), at.at(1)};
    if (row.value("cover", true)) {
        tree.ScriptFields()["Cover"] =
            LevelTree::Ref(tree.AddSprite("Cover", {.at = hidden, .size = {200, 200}}));
    }
    tree.AddTarget("PassiveTrigger_0", hidden, kTargetSize);

    const std::string lens = "Mechanics/XRay_0";
    tree.AddMechanic(
        "XRay_0", kSlot,
        Json::array(
            {LevelTree::Component("RectTransform", {{"size", LevelTree::Vec({100, 100})}}),
             LevelTree::Component("Image"), LevelTree::Component("TouchDrag"),
             LevelTree::Component("XRay", {{"MechanicExtras", LevelTree::Ref(lens + "/Item")},
                                           {"useCustomLocalPositionToReturn", false},
                                           {"positionToReturn", LevelTree::Vec({0, 0})}})}));
    tree.AddItem(lens, "Item", {40, 40});
    tree.ScriptFields()["XRay"] = LevelTree::Ref(lens);
    // The finger ends half a lift below the hidden spot: inside the target, and so is the
    // lifted collider half a lift above it.
    tree.AddHint({kSlot, {hidden.x, hidden.y - kLift / 2}});
}

} // namespace
} // namespace levelgen

LEVELGEN_FAMILY("xray", levelgen::Build);
