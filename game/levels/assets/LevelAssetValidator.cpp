/*
 * Builds a level asset as an inactive object tree and compares it with the needs its script
 * declares, gathering mismatches as texts in one report. Control runs from the catalog's keys
 * through the loading of one key to the check of one tree, where a single Checker is passed by
 * reference through the helper checks and then gives up its report. Input that is not an object or
 * does not instantiate ends the check early; later findings accumulate, so one run can list
 * several problems.
 */
#include "game/levels/assets/LevelAssetValidator.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/assets/LevelCatalog.h"
#include "game/levels/assets/LevelScriptNeeds.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

// Collects the problems of one asset. The asset name is set once at construction and put in front
// of each text, so a problem still identifies its asset when reports are merged.
class Checker {
public:
    explicit Checker(std::string asset) { report_.asset = std::move(asset); }

    void Fail(const std::string& problem) {
        report_.problems.push_back("Level asset '" + report_.asset + "': " + problem);
    }
    // Moves the report out, so it is the last call on a Checker.
    LevelAssetReport Take() { return std::move(report_); }

private:
    LevelAssetReport report_;
};

// Sorts the instantiator's unbound entries by their text. For a script type T on the root,
// "(root): T.mechanics" is cut down to "mechanics" and fails unless that name is optional. Without
// a declaration only the two built-in names are optional.
void CheckUnbound(const engine::InstantiateResult& result, const std::string& scriptType,
                  const LevelScriptNeeds* needs, Checker& checker) {
    std::set<std::string> optional = {"ignoreTriggers", "currentMechanic"};
    if (needs) optional.insert(needs->optionalFields.begin(), needs->optionalFields.end());
    const std::string scriptPrefix = "(root): " + scriptType + ".";
    for (const auto& entry : result.unboundFields) {
        if (entry.starts_with(scriptPrefix)) {
            if (!optional.contains(entry.substr(scriptPrefix.size()))) {
                // An unbound hint list fails on whichever object carries the LevelHint, because
                // only the end of the entry is compared. Unbound fields of other components are
                // ignored.
                checker.Fail("unbound field " + entry);
            }
        } else if (entry.ends_with(": LevelHint.Hints")) {
            checker.Fail("unbound field " + entry);
        }
    }
}

// Looks at direct children only and takes the first one with the name. A wrong position does not
// stop the check, so a misplaced container can also be reported for a wrong `mechanics` reference.
void CheckMechanicsContainer(const engine::Ref<engine::SceneObject>& root, const LevelBase& script,
                             Checker& checker) {
    const auto transform = root->GetTransform();
    int found = -1;
    for (int i = 0; i < transform->ChildCount(); ++i) {
        if (transform->GetChild(i)->GetSceneObject()->Name() == "Mechanics") {
            found = i;
            break;
        }
    }
    if (found < 0) {
        checker.Fail("the root has no child named \"Mechanics\"");
        return;
    }
    if (found != LevelBase::kMechanicsChildIndex) {
        checker.Fail("\"Mechanics\" is child " + std::to_string(found) +
                     " of the root, not child " + std::to_string(LevelBase::kMechanicsChildIndex));
    }
    const auto container = transform->GetChild(found)->GetSceneObject();
    // Compares object identity, so a reference to another object that is also named "Mechanics"
    // fails.
    if (script.mechanics.Get() != container.Get()) {
        checker.Fail("the script's `mechanics` does not refer to the \"Mechanics\" object");
    }
}

// Compares the script's bound data with the numbers in its declaration. Fewer hints than mechanics
// pass: with 4 mechanics, 4 hints are accepted and 5 are reported.
void CheckNeeds(const LevelBase& script, const std::string& scriptType,
                const LevelScriptNeeds& needs, Checker& checker) {
    if (!script.LevelHint) {
        checker.Fail("the script's `LevelHint` is not set");
    } else if (static_cast<int>(script.LevelHint->Hints.size()) > needs.mechanicCount) {
        checker.Fail(std::to_string(script.LevelHint->Hints.size()) + " hints, but " + scriptType +
                     " registers " + std::to_string(needs.mechanicCount) + " mechanics");
    }
    // A script that names no animation may leave `Skeleton_0` unset, since the reference is tested
    // only inside this loop.
    for (const int index : needs.animationIndices) {
        if (!script.Skeleton_0) {
            checker.Fail(scriptType + " names animation " + std::to_string(index) +
                         " of `Skeleton_0`, which is not set");
            // Without a skeleton the remaining indices would only repeat the same problem.
            break;
        }
        const auto count = static_cast<int>(script.Skeleton_0->Data().animations.size());
        // Indices are 0-based: with 3 animations, 0 to 2 pass and 3 is reported.
        if (index < 0 || index >= count) {
            checker.Fail("`Skeleton_0` has " + std::to_string(count) + " animations; " +
                         scriptType + " names animation " + std::to_string(index));
        }
    }
    const auto cues = static_cast<int>(script.IndexTime.size());
    for (const int position : needs.cueIndices) {
        if (position < 0 || position >= cues) {
            checker.Fail("`IndexTime` has " + std::to_string(cues) + " cues; " + scriptType +
                         " plays cue " + std::to_string(position));
        }
    }
}

} // namespace

LevelAssetReport LevelAssetValidator::Validate(const nlohmann::json& tree,
                                               const std::string& assetName) {
    Checker checker(assetName);
    // Must come before the "active" flag is written, because indexing a JSON array or a plain
    // value with a string key throws.
    if (!tree.is_object()) {
        checker.Fail("the asset is not a JSON object");
        return checker.Take();
    }
    // Built inactive, so no component of the level runs a callback while it is inspected.
    auto inactive = tree;
    // Set on a copy, which leaves the caller's tree unchanged and overrides an "active" value the
    // asset may bring along.
    inactive["active"] = false;
    auto result = engine::AssetInstantiator::Instantiate(inactive, assetName);
    if (!result.Ok()) {
        for (const auto& error : result.errors) checker.Fail(error);
        return checker.Take();
    }
    const auto root = result.root;
    const auto scripts = root->GetComponents<LevelBase>();
    // With no script, or with several, there is no single declaration to check against, so the
    // script checks are skipped and only the count is reported.
    if (scripts.size() != 1) {
        checker.Fail("the root carries " + std::to_string(scripts.size()) +
                     " level scripts, not one");
    } else {
        const auto& script = *scripts.front();
        // `typeid` on the reference gives the dynamic type, so the lookup finds the concrete
        // subclass and not LevelBase. An unregistered type falls back to the base name.
        const auto* type = engine::ComponentRegistry::Instance().Find(typeid(script));
        const std::string scriptType = type ? type->Name() : std::string("LevelBase");
        const auto* needs = LevelScriptRegistry::Find(scriptType);
        CheckUnbound(result, scriptType, needs, checker);
        CheckMechanicsContainer(root, script, checker);
        if (needs) {
            CheckNeeds(script, scriptType, *needs, checker);
        } else {
            checker.Fail("the level script " + scriptType +
                         " declares no needs (register it with QUIMBLY_REGISTER_LEVEL)");
        }
    }
    // Comes after the last check, because `script` refers to a component of this tree.
    engine::Destroy(root);
    return checker.Take();
}

LevelAssetReport LevelAssetValidator::ValidateKey(const std::string& key) {
    const auto path = engine::Addressables::ResolveKey(key);
    // An unresolved key gives an empty path and is not loaded; the empty path later selects which
    // of the two messages is reported.
    const auto tree = path.empty() ? nullptr : engine::Resources::TryLoad(path);
    if (!tree) {
        Checker checker(key);
        checker.Fail(path.empty() ? "the addressables catalog does not know the key"
                                  : "'" + path + "' could not be read");
        return checker.Take();
    }
    return Validate(*tree, key);
}

std::vector<LevelAssetReport> LevelAssetValidator::ValidateCatalog() {
    std::vector<LevelAssetReport> reports;
    for (const auto& key : LevelCatalogKeys()) reports.push_back(ValidateKey(key));
    return reports;
}

} // namespace game
