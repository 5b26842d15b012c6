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

/// The per-step hook (a `Component::IdleHook`) whose dispatch list it is; none for the first
/// list, that of every live component.
unsigned char HookOf(std::size_t list) {
    return list == 0 ? 0 : static_cast<unsigned char>(1U << (list - 1));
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
    return lists_[kAllLive].slots.size() - lists_[kAllLive].holes;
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

void ObjectWorld::Enter(std::size_t list, Component& component) {
    static_assert(std::tuple_size_v<decltype(Component::dispatchSlots_)> ==
                  std::tuple_size_v<decltype(lists_)>);
    auto& slots = lists_[list].slots;
    component.dispatchSlots_[list] = static_cast<int>(slots.size());
    slots.push_back({&component, component.started_});
}

void ObjectWorld::Leave(std::size_t list, Component& component) {
    const int slot = component.dispatchSlots_[list];
    if (slot < 0) return;
    lists_[list].slots[static_cast<std::size_t>(slot)].component = nullptr;
    ++lists_[list].holes;
    component.dispatchSlots_[list] = -1;
}

void ObjectWorld::MakeLive(Component& component) {
    component.live_ = true;
    auto owner = component.owner_.lock();
    bool isTransform = owner && owner->transform_.get() == &component;
    if (isTransform) return;
    auto shared = std::static_pointer_cast<Component>(component.shared_from_this());
    Enter(kAllLive, component);
    liveOwners_.push_back(shared);
    for (std::size_t list = kPhysicsStepList; list < lists_.size(); ++list) {
        if ((component.idleHooks_ & HookOf(list)) == 0) Enter(list, component);
    }
    if (!component.started_) pendingStarts_.push_back(shared);
    Invoke([&] { component.OnEnable(); });
}

void ObjectWorld::MakeDead(Component& component) {
    component.live_ = false;
    const int slot = component.dispatchSlots_[kAllLive];
    if (slot < 0) return;
    auto& owner = liveOwners_[static_cast<std::size_t>(slot)];
    if (dispatchDepth_ > 0) {
        released_.push_back(std::move(owner));
    } else {
        owner.reset();
    }
    for (std::size_t list = 0; list < lists_.size(); ++list) Leave(list, component);
    Invoke([&] { component.OnDisable(); });
}

void ObjectWorld::RunPendingStarts() {
    // Starts may enable further components; those are started in this pass too.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        auto component = pendingStarts_[i].lock();
        if (!component || !component->live_ || component->started_) continue;
        component->started_ = true;
        for (std::size_t list = 0; list < lists_.size(); ++list) {
            const int slot = component->dispatchSlots_[list];
            if (slot >= 0) lists_[list].slots[static_cast<std::size_t>(slot)].started = true;
        }
        Invoke([&] { component->OnStart(); });
    }
    pendingStarts_.clear();
}

template <class Callback> void ObjectWorld::Dispatch(std::size_t list, Callback&& callback) {
    ++dispatchDepth_;
    const auto& slots = lists_[list].slots;
    const unsigned char hook = HookOf(list);
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = slots[i].component;
        if (component == nullptr || !slots[i].started) continue;
        Invoke([&] { callback(*component); });
        // Still allocated: released components wait for the end of the dispatch.
        if ((component->idleHooks_ & hook) != 0) Leave(list, *component);
    }
    if (--dispatchDepth_ == 0) released_.clear();
}

void ObjectWorld::DispatchPhysicsStep() {
    RunPendingStarts();
    Dispatch(kPhysicsStepList, [](Component& c) { c.OnPhysicsStep(); });
}

void ObjectWorld::DispatchFrame() {
    RunPendingStarts();
    Dispatch(kFrameList, [](Component& c) { c.OnFrame(); });
}

void ObjectWorld::DispatchAfterFrame() {
    Dispatch(kAfterFrameList, [](Component& c) { c.OnAfterFrame(); });
}

void ObjectWorld::BroadcastApplicationPause(bool paused) {
    Dispatch(kAllLive, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void ObjectWorld::BroadcastApplicationFocus(bool focused) {
    Dispatch(kAllLive, [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void ObjectWorld::BroadcastApplicationQuit() {
    Dispatch(kAllLive, [](Component& c) { c.OnApplicationQuit(); });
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
    CompactLists();
}

void ObjectWorld::CompactLists() {
    for (std::size_t list = 0; list < lists_.size(); ++list) {
        auto& [slots, holes] = lists_[list];
        if (holes <= 64 || holes * 2 <= slots.size()) continue;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].component == nullptr) continue;
            slots[kept] = slots[i];
            if (list == kAllLive) liveOwners_[kept] = std::move(liveOwners_[i]);
            slots[kept].component->dispatchSlots_[list] = static_cast<int>(kept);
            ++kept;
        }
        slots.resize(kept);
        if (list == kAllLive) liveOwners_.resize(kept);
        holes = 0;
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
        current->transform_->MarkWorldStale();
        for (const auto& component : current->components_) ReleaseFields(*component);
        current->components_.clear();
    }
}

} // namespace engine
