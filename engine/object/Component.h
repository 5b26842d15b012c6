#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class Collider;
class Routine;
class RoutineHandle;
struct RoutineAnchor;

/// A piece of behaviour owned by a scene object.
///
/// Callback order, for each object in hierarchy order (parent before children, children in
/// order) and each component in the order it was added:
/// - `OnCreate` once, when the component first exists on an active object (at once when it is
///   added to an active object, else when its object first becomes active in the hierarchy);
/// - `OnEnable` right after `OnCreate`, and whenever the component and its object become live
///   (enabled and active in the hierarchy);
/// - `OnStart` once, before the component's first physics-step or per-frame call;
/// - per frame: `OnPhysicsStep` for each physics step due, `OnFrame`, `OnAfterFrame`;
/// - `OnDisable` whenever it stops being live, including just before it is destroyed;
/// - `OnDestroy` once, at the end of the frame in which destroy was requested, only when
///   `OnCreate` ran.
/// Deactivating an object stops the routines of every component beneath it; so does destroy.
/// An exception thrown by a callback is caught and logged as an exception entry.
class Component : public Object {
public:
    ~Component() override;

    /// The owning scene object; tests as null once the component is destroyed.
    Ref<SceneObject> GetSceneObject() const;
    Ref<Transform> GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, created and on an object active in the hierarchy.
    bool IsLive() const { return live_; }

    std::string DisplayName() const override;

    /// Component lookups on the owning object and its hierarchy; see SceneObject.
    template <class T> Ref<T> GetComponent() const;

    /// Starts a routine owned by this component: it runs at once to its first wait and is
    /// stopped when the object is deactivated or destroyed. Starting on an inactive object
    /// logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// A small number naming this component's dynamic class, shared by every component of that
    /// class; type checks keep their answers by it.
    int ClassId() const {
        const int id = classId_.load(std::memory_order_relaxed);
        return id >= 0 ? id : AssignClassId();
    }

    /// This component as a shared reference of its own type.
    template <class T> Ref<T> Self() {
        return Ref<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Trigger and collision callbacks reach the components of both objects after the physics
    /// step in which the contact began, lasted or ended.
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerStay(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
    virtual void OnCollisionEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnCollisionStay(const Ref<Collider>& /*other*/) {}
    virtual void OnCollisionExit(const Ref<Collider>& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    // The per-step hooks, overridable at any access. The engine stops calling one for a
    // component once this default has run (its class does not override it); being private,
    // the defaults cannot be called from an override.
    virtual void OnPhysicsStep() { idleHooks_ |= kIdlePhysicsStep; }
    virtual void OnFrame() { idleHooks_ |= kIdleFrame; }
    virtual void OnAfterFrame() { idleHooks_ |= kIdleAfterFrame; }

    friend class ObjectWorld;
    friend class SceneObject;
    friend class Transform;
    friend class ContactDispatch;

    int AssignClassId() const;

    std::weak_ptr<SceneObject> owner_;
    std::vector<std::shared_ptr<RoutineAnchor>> routines_;
    /// The per-step hooks this component's class leaves to the defaults, as found so far.
    enum IdleHook : unsigned char { kIdlePhysicsStep = 1, kIdleFrame = 2, kIdleAfterFrame = 4 };
    unsigned char idleHooks_ = 0;
    /// Its place in each of the engine's dispatch lists, -1 when not in it.
    std::array<int, 4> dispatchSlots_{-1, -1, -1, -1};
    mutable std::atomic<int> classId_{-1};
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
};

} // namespace engine

#include "engine/object/SceneObject.h"

namespace engine {

template <class T> Ref<T> Component::GetComponent() const {
    if (!CheckAlive("GetComponent")) return {};
    auto owner = owner_.lock();
    if (!owner) return {};
    return owner->template GetComponent<T>();
}

} // namespace engine
