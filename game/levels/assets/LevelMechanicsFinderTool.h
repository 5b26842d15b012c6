#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace game {

/// One level's record in `LevelMechanicsFinderTool`: the type names of its mechanics ("Drag",
/// "XRay", "DrawUtility", "Eraser", "Tap"), in the order of its "Mechanics" object's hierarchy.
struct MechanicData {
    std::vector<std::string> mechanics{};
};

/// The editor's configuration asset "Utilities/LevelMechanicsFinderTool", here the tools command
/// `level_tools mechanics`: which mechanics each level asset holds. Nothing of it runs in the
/// game. Like the level-asset validator it builds each asset inactive (no callback of the level
/// runs) and destroys it again, so it needs a running engine.
class LevelMechanicsFinderTool {
public:
    static constexpr const char* kMenuPath = "Utilities/LevelMechanicsFinderTool";

    struct Level {
        /// The asset key ("Level_LV_1").
        std::string key{};
        MechanicData data{};
        /// Why the asset could not be read; empty when it was.
        std::string error{};
    };

    /// The mechanics of one level asset; `error` says why there are none when the asset does
    /// not instantiate or has no "Mechanics" object.
    static MechanicData Find(const nlohmann::json& tree, const std::string& assetName,
                             std::string& error);
    /// Every level asset the addressables catalog reaches, in its order.
    static LevelMechanicsFinderTool FindInCatalog();

    /// {"Level_LV_1": {"mechanics": ["Tap"]}, ...}, the levels in order; levels with an error
    /// are left out.
    nlohmann::ordered_json ToJson() const;

    std::vector<Level> levels;
};

} // namespace game
