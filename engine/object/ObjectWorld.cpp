#include "engine/object/ObjectWorld.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeNames.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace engine {

namespace {

ObjectWorld* g_currentWorld = nullptr;

/// Pre-order list of `root` and the descendants whose own active flags are set.
void CollectActiveSelf(const std::shared_ptr<SceneObject>& root,
                       std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(root);
    for (const auto& child : root->GetTransform()->Children()) {
        if (child->ActiveSelf()) CollectActiveSelf(child, out);
    }
}

/// Resets the component's registered fields, so references between components form no
/// ownership cycle once they are destroyed.
void ReleaseFields(Component& component) {
    if (const auto* type = ComponentRegistry::Instance().Find(typeid(component))) {
        for (const auto& field : type->Fields()) field.Reset(component);
    }
}

void CollectAll(const std::shared_ptr<SceneObject>& root,
                std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(root);
    for (const auto& child : root->GetTransform()->Children()) CollectAll(child, out);
}

std::shared_ptr<SceneObject> SharedOf(SceneObject& object) {
    return std::static_pointer_cast<SceneObject>(object.shared_from_this());
}

} // namespace

ObjectWorld::ObjectWorld() {
    assert(g_currentWorld == nullptr && "one engine at a time");
    g_currentWorld = this;
}

ObjectWorld::~ObjectWorld() {
    if (g_currentWorld == this) g_currentWorld = nullptr;
}

ObjectWorld& ObjectWorld::Current() {
    assert(g_currentWorld != nullptr && "no engine is running");
    return *g_currentWorld;
}

bool ObjectWorld::Exists() {
    return g_currentWorld != nullptr;
}

void ObjectWorld::LogException(const std::exception& error) {
    EngineLog::Exception(ReadableTypeName(typeid(error)) + ": " + error.what());
}

void ObjectWorld::LogException() {
    EngineLog::Exception("Unknown exception thrown by a callback.");
}

std::size_t ObjectWorld::LiveComponentCount() const {
    return live_.size() - liveHoles_;
}

void ObjectWorld::OnAttached(const std::shared_ptr<Component>& component) {
    auto owner = component->owner_.lock();
    if (!owner || !owner->ActiveInHierarchy()) return;
    component->created_ = true;
    Invoke([&] { component->OnCreate(); });
    if (component->enabled_ && !component->IsDestroyed() && owner->ActiveInHierarchy() &&
        !component->live_) {
        MakeLive(*component);
    }
}

void ObjectWorld::OnActiveSelfChanged(SceneObject& object, bool wasActiveInHierarchy) {
    OnHierarchyChanged(object, wasActiveInHierarchy);
}

void ObjectWorld::OnHierarchyChanged(SceneObject& object, bool wasActiveInHierarchy) {
    bool now = object.ActiveInHierarchy();
    if (!wasActiveInHierarchy && now) {
        Activate(object);
    } else if (wasActiveInHierarchy && !now) {
        Deactivate(object);
    }
}

void ObjectWorld::Activate(SceneObject& object) {
    std::vector<std::shared_ptr<SceneObject>> order;
    CollectActiveSelf(SharedOf(object), order);
    for (const auto& current : order) {
        if (current->IsDestroyed() || !current->ActiveInHierarchy()) continue;
        auto components = current->components_;
        for (const auto& component : components) {
            if (component->IsDestroyed() || component->owner_.lock() != current) continue;
            if (!component->created_) {
                component->created_ = true;
                Invoke([&] { component->OnCreate(); });
            }
            if (component->enabled_ && !component->live_ && !component->IsDestroyed() &&
                current->ActiveInHierarchy()) {
                MakeLive(*component);
            }
        }
    }
}

void ObjectWorld::Deactivate(SceneObject& object) {
    std::vector<std::shared_ptr<SceneObject>> order;
    CollectActiveSelf(SharedOf(object), order);
    for (const auto& current : order) {
        auto components = current->components_;
        for (const auto& component : components) {
            component->StopAllRoutines();
            if (component->live_) MakeDead(*component);
        }
    }
}

void ObjectWorld::OnEnabledChanged(Component& component) {
    auto owner = component.owner_.lock();
    if (!owner || !owner->ActiveInHierarchy() || !component.created_) return;
    if (component.enabled_ && !component.live_) {
        MakeLive(component);
    } else if (!component.enabled_ && component.live_) {
        MakeDead(component);
    }
}

void ObjectWorld::MakeLive(Component& component) {
    component.live_ = true;
    auto owner = component.owner_.lock();
    bool isTransform = owner && owner->transform_.get() == &component;
    if (isTransform) return;
    component.liveIndex_ = static_cast<int>(live_.size());
    auto shared = std::static_pointer_cast<Component>(component.shared_from_this());
    live_.push_back({shared, component.idleHooks_, component.started_});
    if (!component.started_) pendingStarts_.push_back(shared);
    Invoke([&] { component.OnEnable(); });
}

void ObjectWorld::MakeDead(Component& component) {
    component.live_ = false;
    if (component.liveIndex_ < 0) return;
    live_[static_cast<std::size_t>(component.liveIndex_)].component.reset();
    component.liveIndex_ = -1;
    ++liveHoles_;
    Invoke([&] { component.OnDisable(); });
}

void ObjectWorld::RunPendingStarts() {
    // Starts may enable further components; those are started in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        auto component = pendingStarts_[i].lock();
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        live_[static_cast<std::size_t>(component->liveIndex_)].started = true;
        Invoke([&] { component->OnStart(); });
    }
    pendingStarts_.clear();
}

template <class Callback> void ObjectWorld::DispatchLive(Callback&& callback, unsigned char hook) {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // One not started yet, or whose class does not override the hook, is skipped unread.
        const auto& entry = live_[i];
        if (!entry.component || !entry.started || (entry.idleHooks & hook) != 0) continue;
        std::shared_ptr<Component> component = entry.component;
        Invoke([&] { callback(*component); });
        // The callback may have taken the component out of its slot.
        if (i < live_.size() && live_[i].component == component)
            live_[i].idleHooks = component->idleHooks_;
    }
}

void ObjectWorld::DispatchPhysicsStep() {
    RunPendingStarts();
    DispatchLive([](Component& c) { c.OnPhysicsStep(); }, Component::kIdlePhysicsStep);
}

void ObjectWorld::DispatchFrame() {
    RunPendingStarts();
    DispatchLive([](Component& c) { c.OnFrame(); }, Component::kIdleFrame);
}

void ObjectWorld::DispatchAfterFrame() {
    DispatchLive([](Component& c) { c.OnAfterFrame(); }, Component::kIdleAfterFrame);
}

void ObjectWorld::BroadcastApplicationPause(bool paused) {
    DispatchLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void ObjectWorld::BroadcastApplicationFocus(bool focused) {
    DispatchLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void ObjectWorld::BroadcastApplicationQuit() {
    DispatchLive([](Component& c) { c.OnApplicationQuit(); });
}

void ObjectWorld::RequestDestroy(const std::shared_ptr<SceneObject>& object) {
    if (!object->CheckAlive("Destroy") || object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyObjects_.push_back(object);
}

void ObjectWorld::RequestDestroy(const std::shared_ptr<Component>& component) {
    if (!component->CheckAlive("Destroy") || component->destroyPending_) return;
    auto owner = component->owner_.lock();
    if (owner && owner->transform_ == component) {
        EngineLog::Error("A transform cannot be destroyed on its own; destroy its object '" +
                         owner->Name() + "' instead.");
        return;
    }
    component->destroyPending_ = true;
    destroyComponents_.push_back(component);
}

void ObjectWorld::ProcessDestroys() {
    // Destroy callbacks may ask for more destroys; those are carried out in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const auto& component : components) DestroyComponentNow(component);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const auto& object : objects) DestroyNow(object);
    }
    if (liveHoles_ > 64 && liveHoles_ * 2 > live_.size()) {
        std::erase_if(live_, [](const LiveEntry& entry) { return !entry.component; });
        for (std::size_t i = 0; i < live_.size(); ++i)
            live_[i].component->liveIndex_ = static_cast<int>(i);
        liveHoles_ = 0;
    }
}

void ObjectWorld::DestroyComponentNow(const std::shared_ptr<Component>& component) {
    if (component->IsDestroyed()) return;
    component->StopAllRoutines();
    if (component->live_) MakeDead(*component);
    if (component->created_) Invoke([&] { component->OnDestroy(); });
    component->destroyed_ = true;
    ReleaseFields(*component);
    if (auto owner = component->owner_.lock()) {
        auto& list = owner->components_;
        list.erase(std::remove(list.begin(), list.end(), component), list.end());
    }
    component->routines_.clear();
}

void ObjectWorld::DestroyNow(const std::shared_ptr<SceneObject>& object) {
    if (object->IsDestroyed()) return;
    if (object->ActiveInHierarchy()) Deactivate(*object);
    std::vector<std::shared_ptr<SceneObject>> subtree;
    CollectAll(object, subtree);
    for (const auto& current : subtree) {
        auto components = current->components_;
        for (const auto& component : components) {
            component->StopAllRoutines();
            if (component->live_) MakeDead(*component);
            if (component->created_ && !component->IsDestroyed()) {
                Invoke([&] { component->OnDestroy(); });
            }
        }
    }
    // Objects an OnDestroy handler created under the dying tree go with it.
    std::vector<std::shared_ptr<SceneObject>> afterHandlers;
    CollectAll(object, afterHandlers);
    if (afterHandlers.size() != subtree.size()) {
        std::unordered_set<const SceneObject*> collected;
        for (const auto& current : subtree) collected.insert(current.get());
        for (const auto& current : afterHandlers) {
            if (!collected.contains(current.get())) DestroyNow(current);
        }
    }
    // Detach from the parent or the scene.
    if (auto parent = object->transform_->parent_.lock()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    } else if (auto scene = object->scene_.lock()) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    }
    for (const auto& current : subtree) {
        current->destroyed_ = true;
        for (const auto& component : current->components_) {
            component->destroyed_ = true;
            component->routines_.clear();
        }
    }
    // Drop the ownership links so nothing is kept alive by the dead tree itself, nor by
    // references between its components.
    for (const auto& current : subtree) {
        current->transform_->children_.clear();
        current->transform_->parent_.reset();
        Transform::Changed();
        for (const auto& component : current->components_) ReleaseFields(*component);
        current->components_.clear();
    }
}

} // namespace engine
