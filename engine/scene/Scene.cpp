#include "engine/scene/Scene.h"

#include "engine/object/SceneObject.h"

namespace engine {

std::vector<Ref<SceneObject>> Scene::RootObjects() const {
    std::vector<Ref<SceneObject>> result;
    result.reserve(roots_.size());
    for (const auto& root : roots_) result.emplace_back(root);
    return result;
}

} // namespace engine
