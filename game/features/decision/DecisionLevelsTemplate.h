#pragma once

#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"

#include <string>

namespace game {

/// The decision levels' level and panel templates, made under a parent object.
class DecisionLevelsTemplate {
public:
    /// The template at `path` made under `parent`: the component of type T on its root, or none
    /// (whatever was made is then destroyed).
    template <class T>
    static engine::Ref<T> Instantiate(const std::string& path,
                                      const engine::Ref<engine::Transform>& parent) {
        auto made = engine::Resources::Instantiate(path, parent);
        const auto component = made.root ? made.root->GetComponent<T>() : engine::Ref<T>();
        if (!component && made.root) engine::Destroy(made.root);
        return component;
    }
};

} // namespace game
