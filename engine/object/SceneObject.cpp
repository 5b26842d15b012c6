#include "engine/object/SceneObject.h"

#include "engine/log/EngineLog.h"
#include "engine/object/Component.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

/// Below an object that passed, a child is active in the hierarchy when it is active itself (a
/// destroyed object has left its parent's children), so only the start walks up to ask.
template <class Visit>
bool WalkDownFrom(const SceneObject& object, bool includeInactive, Visit&& visit) {
    if (visit(object)) return true;
    for (const auto& child : object.TransformInPlace().Children()) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        if (WalkDownFrom(*child, includeInactive, visit)) return true;
    }
    return false;
}

template <class Visit>
bool WalkDown(const SceneObject& object, bool includeInactive, Visit&& visit) {
    if (!includeInactive && !object.ActiveInHierarchy()) return false;
    return WalkDownFrom(object, includeInactive, visit);
}

Ref<SceneObject> FindActiveByNameFrom(const std::shared_ptr<SceneObject>& object,
                                      std::string_view name) {
    if (object->Name() == name) return Ref<SceneObject>(object);
    for (const auto& child : object->TransformInPlace().Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto found = FindActiveByNameFrom(child, name)) return found;
    }
    return {};
}

Ref<SceneObject> FindActiveByName(const std::shared_ptr<SceneObject>& object,
                                  std::string_view name) {
    if (!object->ActiveInHierarchy()) return {};
    return FindActiveByNameFrom(object, name);
}

} // namespace

SceneObject::SceneObject(std::string name, std::weak_ptr<Scene> scene)
    : name_(std::move(name)), scene_(std::move(scene)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    std::shared_ptr<Scene> scene;
    if (parent && parent->GetSceneObject()) {
        scene = parent->GetSceneObject()->GetScene();
    } else {
        parent.Reset();
        scene = SceneManager::Current().ActiveSceneShared();
    }
    auto object = std::make_shared<SceneObject>(std::move(name), scene);
    object->transform_ = std::make_shared<Transform>();
    object->transform_->owner_ = object;
    object->transform_->created_ = true;
    object->components_.push_back(object->transform_);
    if (parent) {
        object->transform_->parent_ = parent.Shared();
        parent->children_.push_back(object);
    } else if (scene) {
        scene->roots_.push_back(object);
    }
    object->transform_->live_ = object->ActiveInHierarchy();
    HierarchyOrderChanged();
    return Ref<SceneObject>(object);
}

void SceneObject::AssignSceneToSubtree(const std::weak_ptr<Scene>& scene) {
    scene_ = scene;
    for (const auto& child : transform_->children_) child->AssignSceneToSubtree(scene);
}

void SceneObject::SetName(std::string name) {
    if (CheckAlive("SetName")) name_ = std::move(name);
}

std::string SceneObject::HierarchyPath() const {
    std::string path = name_;
    // A destroyed object has left its hierarchy: its name alone.
    if (IsDestroyed() || !transform_) return path;
    for (auto parent = transform_->Parent(); parent; parent = parent->Parent())
        path = parent->GetSceneObject()->Name() + "/" + path;
    return path;
}

void SceneObject::SetTag(std::string tag) {
    if (CheckAlive("SetTag")) tag_ = std::move(tag);
}

bool SceneObject::CompareTag(std::string_view tag) const {
    return CheckAlive("CompareTag") && tag_ == tag;
}

void SceneObject::SetLayer(int layer) {
    if (CheckAlive("SetLayer")) layer_ = layer;
}

bool SceneObject::ActiveInHierarchy() const {
    if (IsDestroyed()) return false;
    const SceneObject* current = this;
    while (current) {
        if (!current->activeSelf_) return false;
        auto parent = current->transform_->parent_.lock();
        if (!parent) return true;
        auto owner = parent->owner_.lock();
        current = owner.get();
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (!CheckAlive("SetActive") || activeSelf_ == active) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ObjectWorld::Current().OnActiveSelfChanged(*this, was);
}

Ref<Transform> SceneObject::GetTransform() const {
    if (!CheckAlive("GetTransform")) return Ref<Transform>(transform_);
    return Ref<Transform>(transform_);
}

std::shared_ptr<Scene> SceneObject::GetScene() const {
    if (IsDestroyed()) return nullptr;
    return scene_.lock();
}

void SceneObject::Attach(const std::shared_ptr<Component>& component) {
    if (!CheckAlive("AddComponent")) return;
    component->owner_ = std::static_pointer_cast<SceneObject>(shared_from_this());
    components_.push_back(component);
    ObjectWorld::Current().OnAttached(component);
}

std::vector<Ref<Component>> SceneObject::AllComponents() const {
    std::vector<Ref<Component>> result;
    if (!CheckAlive("AllComponents")) return result;
    for (const auto& component : components_) result.emplace_back(component);
    return result;
}

std::shared_ptr<Component> SceneObject::FindComponent(ComponentFilter filter) const {
    if (!CheckAlive("GetComponent")) return nullptr;
    for (const auto& component : components_) {
        if (!component->IsDestroyed() && filter(component.get())) return component;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Component>>
SceneObject::CollectComponents(ComponentFilter filter) const {
    std::vector<std::shared_ptr<Component>> result;
    if (!CheckAlive("GetComponents")) return result;
    for (const auto& component : components_) {
        if (!component->IsDestroyed() && filter(component.get())) result.push_back(component);
    }
    return result;
}

std::shared_ptr<Component> SceneObject::FindInChildren(ComponentFilter filter,
                                                       bool includeInactive) const {
    if (!CheckAlive("GetComponentInChildren")) return nullptr;
    std::shared_ptr<Component> found;
    WalkDown(*this, includeInactive, [&](const SceneObject& object) {
        found = object.FindComponent(filter);
        return found != nullptr;
    });
    return found;
}

std::vector<std::shared_ptr<Component>> SceneObject::CollectInChildren(ComponentFilter filter,
                                                                       bool includeInactive) const {
    std::vector<std::shared_ptr<Component>> result;
    if (!CheckAlive("GetComponentsInChildren")) return result;
    WalkDown(*this, includeInactive, [&](const SceneObject& object) {
        for (const auto& component : object.components_) {
            if (!component->IsDestroyed() && filter(component.get())) result.push_back(component);
        }
        return false;
    });
    return result;
}

template <class Visit>
bool SceneObject::WalkUp(const SceneObject& start, bool includeInactive, Visit&& visit) {
    // Above an object that is active in the hierarchy every object is (a destroyed object
    // leaves the hierarchy with all beneath it), so only an inactive start makes each level ask.
    const bool askEach = !includeInactive && !start.ActiveInHierarchy();
    std::shared_ptr<const SceneObject> current =
        std::static_pointer_cast<const SceneObject>(start.shared_from_this());
    while (current) {
        if ((!askEach || current->ActiveInHierarchy()) && visit(*current)) return true;
        auto parent = current->transform_->parent_.lock();
        current = parent ? parent->owner_.lock() : nullptr;
    }
    return false;
}

std::shared_ptr<Component> SceneObject::FindInParent(ComponentFilter filter,
                                                     bool includeInactive) const {
    if (!CheckAlive("GetComponentInParent")) return nullptr;
    std::shared_ptr<Component> found;
    WalkUp(*this, includeInactive, [&](const SceneObject& object) {
        found = object.FindComponent(filter);
        return found != nullptr;
    });
    return found;
}

std::vector<std::shared_ptr<Component>> SceneObject::CollectInParent(ComponentFilter filter,
                                                                     bool includeInactive) const {
    std::vector<std::shared_ptr<Component>> result;
    if (!CheckAlive("GetComponentInParent")) return result;
    WalkUp(*this, includeInactive, [&](const SceneObject& object) {
        for (const auto& component : object.components_) {
            if (!component->IsDestroyed() && filter(component.get())) result.push_back(component);
        }
        return false;
    });
    return result;
}

std::shared_ptr<Component> SceneObject::FindFirstInScenes(ComponentFilter filter,
                                                          bool includeInactive) {
    for (const auto& scene : SceneManager::Current().LoadedScenesShared()) {
        for (const auto& root : scene->Roots()) {
            if (auto found = root->FindInChildren(filter, includeInactive)) return found;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Component>> SceneObject::CollectInScenes(ComponentFilter filter,
                                                                     bool includeInactive) {
    std::vector<std::shared_ptr<Component>> result;
    for (const auto& scene : SceneManager::Current().LoadedScenesShared()) {
        for (const auto& root : scene->Roots()) {
            auto found = root->CollectInChildren(filter, includeInactive);
            result.insert(result.end(), found.begin(), found.end());
        }
    }
    return result;
}

Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return {};
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (const auto& scene : SceneManager::Current().LoadedScenesShared()) {
        for (const auto& root : scene->Roots()) {
            if (!isPath) {
                if (auto found = FindActiveByName(root, parts.front())) return found;
                continue;
            }
            if (root->Name() != parts.front()) continue;
            Ref<Transform> current = root->GetTransform();
            for (std::size_t i = 1; i < parts.size() && current; ++i)
                current = current->Find(parts[i]);
            if (current && current->GetSceneObject()->ActiveInHierarchy()) {
                return current->GetSceneObject();
            }
        }
    }
    return {};
}

void Destroy(const Ref<Object>& object) {
    if (!object.Get()) return;
    if (auto sceneObject = std::dynamic_pointer_cast<SceneObject>(object.Shared())) {
        ObjectWorld::Current().RequestDestroy(sceneObject);
    } else if (auto component = std::dynamic_pointer_cast<Component>(object.Shared())) {
        ObjectWorld::Current().RequestDestroy(component);
    }
}

void KeepAcrossSceneLoads(const Ref<SceneObject>& object) {
    if (!object.Get() || object.Get()->IsDestroyed()) {
        EngineLog::Error("KeepAcrossSceneLoads needs a live object.");
        return;
    }
    if (object->GetTransform()->Parent()) {
        EngineLog::Warning("KeepAcrossSceneLoads only applies to root objects; '" + object->Name() +
                           "' has a parent.");
        return;
    }
    SceneManager::Current().MoveToSurvivorScene(object.Shared());
}

} // namespace engine
