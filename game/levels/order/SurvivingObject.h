#pragma once

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace game {

/// Moves the component's object out of its parent (keeping its world placement) and into the
/// scene that survives scene loads: the readers authored inside the game scene's tree outlive
/// the scene. Called from a start callback, when no creation pass walks the tree.
inline void KeepObjectAcrossSceneLoads(const engine::Component& component) {
    const auto object = component.GetSceneObject();
    if (!object) return;
    if (object->GetTransform()->Parent()) object->GetTransform()->SetParent({}, true);
    engine::KeepAcrossSceneLoads(object);
}

} // namespace game
