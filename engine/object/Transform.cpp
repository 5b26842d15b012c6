#include "engine/object/Transform.h"

#include "engine/log/EngineLog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

float SafeInverse(float value) {
    return value == 0.f ? 0.f : 1.f / value;
}

} // namespace

Ref<Transform> Transform::Parent() const {
    if (!CheckAlive("Parent")) return {};
    return Ref<Transform>(parent_.lock());
}

Ref<Transform> Transform::Root() const {
    if (!CheckAlive("Root")) return {};
    auto current =
        std::static_pointer_cast<Transform>(std::const_pointer_cast<Object>(shared_from_this()));
    while (auto parent = current->parent_.lock()) current = parent;
    return Ref<Transform>(current);
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    if (!CheckAlive("IsChildOf") || !ancestor) return false;
    const Transform* current = this;
    std::shared_ptr<Transform> hold;
    while (current) {
        if (current == ancestor.Get()) return true;
        hold = current->parent_.lock();
        current = hold.get();
    }
    return false;
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    if (!CheckAlive("SetParent")) return;
    auto object = owner_.lock();
    if (!object) return;
    auto oldParent = parent_.lock();
    if (oldParent.get() == parent.Get() && (parent || !oldParent)) return;
    if (parent && parent->IsChildOf(Self<Transform>())) {
        EngineLog::Error("Cannot parent '" + object->Name() + "' under its own descendant.");
        return;
    }
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = object->ActiveInHierarchy();

    std::weak_ptr<Scene> scene = object->scene_;
    if (oldParent) {
        auto& siblings = oldParent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    } else if (auto oldScene = object->scene_.lock()) {
        auto& roots = oldScene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    if (parent) {
        parent_ = parent.Shared();
        parent->children_.push_back(object);
        scene = parent->GetSceneObject()->scene_;
    } else {
        parent_.reset();
        if (auto newScene = scene.lock()) newScene->roots_.push_back(object);
    }
    MarkWorldStale();
    SceneObject::HierarchyOrderChanged();
    object->AssignSceneToSubtree(scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        localScale_ = {worldScale.x * SafeInverse(parentScale.x),
                       worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)};
        MarkWorldStale();
    }
    ObjectWorld::Current().OnHierarchyChanged(*object, wasActive);
}

int Transform::ChildCount() const {
    if (!CheckAlive("ChildCount")) return 0;
    return static_cast<int>(children_.size());
}

Ref<Transform> Transform::GetChild(int index) const {
    if (!CheckAlive("GetChild")) return {};
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        auto owner = owner_.lock();
        EngineLog::Error("Child index " + std::to_string(index) + " is out of range for '" +
                         (owner ? owner->Name() : std::string("?")) + "' (" +
                         std::to_string(children_.size()) + " children).");
        return {};
    }
    return children_[static_cast<std::size_t>(index)]->GetTransform();
}

Ref<Transform> Transform::Find(std::string_view nameOrPath) const {
    if (!CheckAlive("Find")) return {};
    const Transform* current = this;
    std::shared_ptr<Transform> hold;
    while (!nameOrPath.empty()) {
        auto slash = nameOrPath.find('/');
        auto name = nameOrPath.substr(0, slash);
        nameOrPath =
            slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        if (name.empty()) continue;
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [name](const auto& child) { return child->Name() == name; });
        if (it == current->children_.end()) return {};
        hold = (*it)->transform_;
        current = hold.get();
    }
    if (current == this) return {};
    return Ref<Transform>(hold);
}

int Transform::SiblingIndex() const {
    if (!CheckAlive("SiblingIndex")) return 0;
    auto object = owner_.lock();
    const std::vector<std::shared_ptr<SceneObject>>* list = nullptr;
    std::shared_ptr<Scene> scene;
    if (auto parent = parent_.lock()) {
        list = &parent->children_;
    } else if ((scene = object->scene_.lock())) {
        list = &scene->roots_;
    }
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), object);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!CheckAlive("SetSiblingIndex")) return;
    auto object = owner_.lock();
    std::vector<std::shared_ptr<SceneObject>>* list = nullptr;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Transform> parent = parent_.lock();
    if (parent) {
        list = &parent->children_;
    } else if ((scene = object->scene_.lock())) {
        list = &scene->roots_;
    }
    if (!list) return;
    list->erase(std::remove(list->begin(), list->end(), object), list->end());
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, object);
    SceneObject::HierarchyOrderChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (!CheckAlive("SetLocalPosition")) return;
    localPosition_ = position;
    MarkWorldStale();
}

void Transform::MarkWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    for (const auto& child : children_) child->transform_->MarkWorldStale();
}

void Transform::RefreshWorld() const {
    if (!worldStale_) return;
    if (auto parent = parent_.lock()) {
        parent->RefreshWorld();
        position_ = parent->position_ +
                    parent->rotation_.Rotate(Vector3::Scale(parent->scale_, localPosition_));
        rotation_ = parent->rotation_ * localRotation_;
        scale_ = Vector3::Scale(parent->scale_, localScale_);
    } else {
        position_ = localPosition_;
        rotation_ = localRotation_;
        scale_ = localScale_;
    }
    worldStale_ = false;
}

Vector3 Transform::Position() const {
    if (!CheckAlive("Position")) return {};
    RefreshWorld();
    return position_;
}

void Transform::SetPosition(Vector3 position) {
    if (!CheckAlive("SetPosition")) return;
    if (auto parent = parent_.lock()) {
        localPosition_ = parent->InverseTransformPoint(position);
    } else {
        localPosition_ = position;
    }
    MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (!CheckAlive("SetLocalRotation")) return;
    localRotation_ = rotation;
    MarkWorldStale();
}

Quaternion Transform::Rotation() const {
    if (!CheckAlive("Rotation")) return {};
    RefreshWorld();
    return rotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    if (!CheckAlive("SetRotation")) return;
    if (auto parent = parent_.lock()) {
        localRotation_ = parent->Rotation().Inverse() * rotation;
    } else {
        localRotation_ = rotation;
    }
    MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (!CheckAlive("SetLocalScale")) return;
    localScale_ = scale;
    MarkWorldStale();
}

Vector3 Transform::LossyScale() const {
    if (!CheckAlive("LossyScale")) return Vector3::One();
    RefreshWorld();
    return scale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    if (!CheckAlive("TransformPoint")) return local;
    return Position() + Rotation().Rotate(Vector3::Scale(LossyScale(), local));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    if (!CheckAlive("InverseTransformPoint")) return world;
    Vector3 scale = LossyScale();
    Vector3 unrotated = Rotation().Inverse().Rotate(world - Position());
    return {unrotated.x * SafeInverse(scale.x), unrotated.y * SafeInverse(scale.y),
            unrotated.z * SafeInverse(scale.z)};
}

} // namespace engine
