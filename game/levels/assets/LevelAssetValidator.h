#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

/// The outcome of validating one level asset; every problem names the asset.
struct LevelAssetReport {
    std::string asset;
    std::vector<std::string> problems;

    bool Ok() const { return problems.empty(); }
};

// Level asset form
// ----------------
// A level asset is a JSON object tree in the engine's asset form (see AssetInstantiator): one
// file per level under a folder of the addressables catalog ("levels" in the shipped catalog),
// named after its key: "Level_LV_<n>", "Level_SB_<n>", "Level_JB_<n>" or "Level_LOR_<n>"
// (the number in plain decimal). Its layout:
//
//   root                      the level script (a LevelBase subclass registered with
//   |                         QUIMBLY_REGISTER_LEVEL) and the level's LevelHint
//   +- child 0, child 1       art, skeletons, hints, targets: free
//   +- child 2 "Mechanics"    the mechanics container; the script's `mechanics` refers to it
//        +- Drag_0 ...        the mechanics; drags parked below local y -700 go to the slots
//
// Fields: the script binds every registered field it has (its bases' included), a reference
// that is absent on purpose as null, except `ignoreTriggers`, `currentMechanic` and the
// fields its declaration lists as optional; LevelHint binds `Hints`. `IndexTime` lists the
// cues as {"Index": clip, "Frame": delay at 30 per second, "IsLooped": flag}. `Skeleton_0`
// refers to a Skeleton whose `data.animations` are in the order the script names them.
//
// The script's declaration (LevelScriptNeeds) says how many mechanics it registers (the
// asset's hints may not outnumber them), which animation indices of `Skeleton_0` and which
// cue positions it names. Validation fails on an asset that does not instantiate, an unbound
// field, a missing or misplaced "Mechanics" object, a script without a declaration, more
// hints than mechanics, a missing animation index or a cue position past the list.

/// Checks level assets against the declarations of the scripts they carry. Validation builds
/// the asset inactive (no callback of its components runs) and destroys it again; it needs a
/// running engine.
class LevelAssetValidator {
public:
    static LevelAssetReport Validate(const nlohmann::json& tree, const std::string& assetName);
    /// The asset the addressables catalog resolves for `key`; a key it does not know fails.
    static LevelAssetReport ValidateKey(const std::string& key);
    /// Every level asset the addressables catalog reaches (`LevelCatalogKeys`), in that order.
    static std::vector<LevelAssetReport> ValidateCatalog();
};

} // namespace game
