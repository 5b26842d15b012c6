/*
 * Builds each level asset as an inactive object tree, reads which mechanics sit under its
 * "Mechanics" object and destroys the tree again. `FindInCatalog` walks the catalog keys, loads
 * each tree and hands it to `Find`, whose error text lands in that level's record, so one bad
 * asset doesn't stop the rest. `ToJson` then turns the records without an error into the report.
 */
#include "game/levels/assets/LevelMechanicsFinderTool.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "game/levels/assets/LevelCatalog.h"
#include "game/levels/mechanics/MechanicBase.h"

#include <typeinfo>

namespace game {

MechanicData LevelMechanicsFinderTool::Find(const nlohmann::json& tree,
                                            const std::string& assetName, std::string& error) {
    error.clear();
    MechanicData data;
    if (!tree.is_object()) {
        error = "the asset is not a JSON object";
        return data;
    }
    // The input is const, so a copy carries the forced "active" flag; it overrides whatever the
    // asset itself says.
    auto inactive = tree;
    inactive["active"] = false;
    auto result = engine::AssetInstantiator::Instantiate(inactive, assetName);
    if (!result.Ok()) {
        error = result.errors.empty() ? "the asset does not instantiate" : result.errors.front();
        return data;
    }
    const auto container = result.root->GetTransform()->Find("Mechanics");
    if (!container) {
        error = "the root has no child named \"Mechanics\"";
    } else {
        for (const auto& mechanic :
             container->GetSceneObject()->GetComponentsInChildren<MechanicBase>(true)) {
            // `typeid` on the dereferenced object gives its dynamic type, so a derived mechanic
            // reports its own registered name; an unregistered type falls back to "MechanicBase".
            const auto* type = engine::ComponentRegistry::Instance().Find(typeid(*mechanic));
            data.mechanics.push_back(type ? type->Name() : std::string("MechanicBase"));
        }
    }
    // Reached with or without a container, so the temporary tree goes away on both paths.
    engine::Destroy(result.root);
    return data;
}

LevelMechanicsFinderTool LevelMechanicsFinderTool::FindInCatalog() {
    LevelMechanicsFinderTool tool;
    for (const auto& key : LevelCatalogKeys()) {
        Level level{.key = key};
        const auto path = engine::Addressables::ResolveKey(key);
        const auto tree = path.empty() ? nullptr : engine::Resources::TryLoad(path);
        if (!tree) {
            level.error = "'" + path + "' could not be read";
        } else {
            level.data = Find(*tree, key, level.error);
        }
        tool.levels.push_back(std::move(level));
    }
    return tool;
}

nlohmann::ordered_json LevelMechanicsFinderTool::ToJson() const {
    auto json = nlohmann::ordered_json::object();
    for (const auto& level : levels) {
        // A level that was read but holds no mechanics has no error, so it still appears, with an
        // empty list.
        if (level.error.empty()) json[level.key] = {{"mechanics", level.data.mechanics}};
    }
    return json;
}

} // namespace game
