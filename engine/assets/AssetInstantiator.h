#pragma once

#include "engine/object/Ref.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

struct InstantiateResult {
    /// The new root; null when the asset had errors (then nothing was created).
    Ref<SceneObject> root;
    std::vector<std::string> errors;
    /// Registered fields the asset left at their defaults, as "path: Type.field".
    std::vector<std::string> unboundFields;

    bool Ok() const;
};

/// Builds scene objects from an asset's object tree.
///
/// An object is a JSON object with the members `name`, `active` (true), `tag`, `layer`,
/// `position`, `rotation` (Euler degrees), `scale`, `components` and `children`; each component
/// names its registered `type` and may give `enabled` and `fields`. Reference fields name other
/// objects of the same asset by path from its root (`{"ref": "Mechanics/Drag_0"}`; "" is the
/// root). The tree is built in file order and every field is bound before any callback runs;
/// an active root then runs creation and enable inside the call. Any error (an unknown member,
/// type or field, a bad value, a dangling reference) is logged naming the asset, the object
/// path and the field, and nothing is created.
class AssetInstantiator {
public:
    static InstantiateResult Instantiate(const nlohmann::json& tree, const std::string& assetName,
                                         const Ref<Transform>& parent = {});
};

/// Copies a subtree: objects, placement and the registered fields of every component, with
/// references into the subtree pointing at the copy. The copy keeps the original's names and
/// local placement under `parent` (or at the root of the active scene); an active original
/// runs creation and enable inside the call. Components of unregistered types are left out
/// with an error line.
Ref<SceneObject> Clone(const Ref<SceneObject>& original, const Ref<Transform>& parent = {});

} // namespace engine
