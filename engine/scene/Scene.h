#pragma once

#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A loaded scene: its name, build index and root objects in order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    /// -1 for scenes that were not registered with an index.
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<Ref<SceneObject>> RootObjects() const;
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return roots_; }

private:
    friend class SceneManager;
    friend class ObjectWorld;
    friend class SceneObject;
    friend class Transform;

    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

} // namespace engine
