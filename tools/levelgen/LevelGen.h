#pragma once

// The level-asset generator's core: it turns the rows of the level manifests
// (assets/levels/manifest/<family>.json) into level assets in the form the level-asset
// validator documents, one "<key>.json" per row.
//
// Adding a family
// ---------------
// 1. Write tools/levelgen/<Family>Shape.cpp: a function `void Build(const Json& row, LevelTree&
//    tree)` that adds the family's mechanics, targets, sprites and hints to the tree and binds
//    the script's own fields, registered with `LEVELGEN_FAMILY("<family>", Build);`. The core
//    has already built what every level shares (see `LevelTree`).
// 2. Add assets/levels/manifest/<family>.json: {"family": "<family>", "levels": [rows]}.
// The build globs both; nothing else changes.
//
// Row members the core reads (a shape reads its own besides):
//   "class"       the level script's registered name ("Level_24")
//   "key"         the asset key and file name ("Level_LV_24")
//   "animations"  the durations in seconds of `Skeleton_0`'s animations, index order
//   "cues"        [[clip, frame, looped], ...]: the `IndexTime` list (default none)
//   "sprites"     names of further sprite-renderer fields of the script, each bound to a sprite
//                 object of that name under "Art" (default none)

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace levelgen {

using Json = nlohmann::ordered_json;

/// A point in the level's world (one unit per reference pixel, origin at the screen centre).
struct Point {
    float x = 0.f;
    float y = 0.f;
};

/// How `LevelTree::AddSprite` makes a sprite object: a sprite renderer first, then
/// `components`.
struct SpriteOptions {
    /// The path of the object it goes under: "Art" unless a mechanic holds it.
    std::string under = "Art";
    /// Its local position: a world point under "Art", an offset from the mechanic under one.
    Point at{};
    /// The size of its picture in world units; (0, 0): a renderer without a picture.
    Point size{};
    /// Created switched off, for a set-up that switches it on.
    bool inactive = false;
    /// Empty: untagged.
    std::string tag{};
    Json components = Json::array();
};

/// One level asset under construction. Layout:
///
///   root           the script (type = the row's class) and its LevelHint
///   +- 0 "Art"     `Skeleton_0` and the level's sprites
///   +- 1 "Play"    targets and hints
///   +- 2 "Mechanics"  a screen-overlay canvas drawn above the HUD, holding the mechanics
///
/// The script's LevelBase fields are bound by the core (`PassiveTriggers` and the hints grow
/// as the shape adds targets and hints).
class LevelTree {
public:
    explicit LevelTree(const Json& row);

    /// The fields of the script component; a shape binds the script's own fields here.
    Json& ScriptFields();
    /// Adds `component` to the root, after the script and its hint list.
    void AddRootComponent(Json component);
    /// Adds `object` as the last child of the object at `under` ("Play", "Mechanics/Draw_0")
    /// and returns its path.
    std::string AddObject(const std::string& under, Json object);
    /// Adds a sprite object named `name` as `options` say and returns its path.
    std::string AddSprite(const std::string& name, SpriteOptions options = {});
    /// Switches the object at `path` off (or on) from the start.
    void SetActive(const std::string& path, bool active);
    /// Switches the first component of type `type` on the object at `path` off (or on).
    void SetComponentEnabled(const std::string& path, const std::string& type, bool enabled);
    /// Turns the object at `path` about z by `degrees` (local).
    void SetRotation(const std::string& path, float degrees);
    /// Adds a skeleton object named `name` under `under` with one animation per duration of
    /// `durations` (index order, named "anim_<index>") and returns its path; `inactive`: the
    /// object starts switched off.
    std::string AddSkeleton(const std::string& name, const Json& durations,
                            const std::string& under = "Art", bool inactive = false);
    /// Adds a mechanic's item sprite under the mechanic at `mechanic`, with `MechanicExtras`
    /// naming it; unless `collider` is (0, 0), with a trigger box of that size that touches
    /// targets (tagged as the active mechanic). Returns its path.
    std::string AddItem(const std::string& mechanic, const std::string& name, Point collider);
    /// Adds a mechanic object under "Mechanics" (or the object at `under`) with `components`
    /// and returns its path.
    std::string AddMechanic(const std::string& name, Point at, Json components,
                            const std::string& under = "Mechanics");
    /// Adds a draw mechanic named `name` under "Mechanics" resting at `at`: a `DrawUtility` with
    /// its pen (an item with a trigger box of `pen`) and its line; returns its path.
    std::string AddDraw(const std::string& name, Point at, Point pen);
    /// Adds a tap button named `name` under "Mechanics" at `at` (a 200 x 200 button with a
    /// `Tap` on it; with `item`, an item sprite its `MechanicExtras` names) and returns its path.
    std::string AddTap(const std::string& name, Point at, bool item = false);
    /// Adds a draggable mechanic of type `type` ("Drag") named `name` under "Mechanics" at `at`
    /// (a button of `size` with a touch drag), its `MechanicExtras` the child "Item" the caller
    /// adds; returns its path. With `under`, it starts below that object instead (the level
    /// moves every mechanic into "Mechanics" as it initialises).
    std::string AddDraggable(const std::string& name, const std::string& type, Point at,
                             Point size = {100, 100}, const std::string& under = "Mechanics");
    /// Adds a draggable item of mechanic type `type` ("Drag") named `name` under "Mechanics" at
    /// `at`, a target for it at `target`, and the item's hint from `at` onto the target; returns
    /// the item's path. The held item shows its collider `kDragLift` above the finger, so the
    /// target is a box tall enough to hold both the hint's end and the lifted collider.
    std::string AddDragToTarget(const std::string& name, const std::string& type, Point at,
                                Point target);
    static constexpr float kDragLift = 230.f;
    /// The draggable item of `AddDragToTarget` alone, without target or hint.
    std::string AddDrag(const std::string& name, const std::string& type, Point at);
    /// Adds a target under "Play" (a trigger box tagged "PASSIVE_TRIGGER" with a
    /// PassiveTrigger, listed in `PassiveTriggers`) and returns its path.
    std::string AddTarget(const std::string& name, Point centre, Point size);
    /// Adds a hint under "Play" whose hand runs along `path` (one point: a pulse there).
    void AddHint(const std::vector<Point>& path);

    /// The level's hint list, in pairing order (hint i goes with the script's mechanic i).
    Json& HintList();
    /// The object at `path` ("Play/PassiveTrigger_1"), to adjust its start state.
    Json& ObjectAt(const std::string& path) { return At(path); }

    /// The finished asset.
    Json Take();

    static Json Ref(const std::string& path);
    static Json Component(const std::string& type, Json fields = Json::object());
    static Json Vec(Point point);

private:
    Json& At(const std::string& path);

    Json root_;
    int hints_ = 0;
};

/// A family's shape: adds what its levels hold beyond the shared layout.
using Shape = std::function<void(const Json& row, LevelTree& tree)>;

/// Registers `shape` for manifests whose "family" is `family`; answers true.
bool RegisterFamily(const std::string& family, Shape shape);

/// Writes one asset per row of every manifest in `manifestDirectory` to `outputDirectory`,
/// after removing the level assets a previous run wrote there. Problems (an unknown family, a
/// row without class or key, a key seen twice) are printed and make it answer false.
bool Generate(const std::filesystem::path& manifestDirectory,
              const std::filesystem::path& outputDirectory);

} // namespace levelgen

#define LEVELGEN_CONCAT_INNER(a, b) a##b
#define LEVELGEN_CONCAT(a, b) LEVELGEN_CONCAT_INNER(a, b)
/// Registers a family shape from its own file.
#define LEVELGEN_FAMILY(family, shape)                                                             \
    static const bool LEVELGEN_CONCAT(familyRegistered_, __COUNTER__) =                            \
        ::levelgen::RegisterFamily(family, shape)
