#pragma once

#include <exception>
#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class Scene;
class Transform;

/// The engine's bookkeeping of live components, pending starts and pending destroys, and the
/// activation rules. One per engine; reached through `Current()`.
class ObjectWorld {
public:
    ObjectWorld();
    ~ObjectWorld();
    ObjectWorld(const ObjectWorld&) = delete;
    ObjectWorld& operator=(const ObjectWorld&) = delete;

    static ObjectWorld& Current();
    static bool Exists();

    // Structure changes, called by SceneObject, Transform and Component.
    void OnAttached(const std::shared_ptr<Component>& component);
    void OnActiveSelfChanged(SceneObject& object, bool wasActiveInHierarchy);
    void OnHierarchyChanged(SceneObject& object, bool wasActiveInHierarchy);
    void OnEnabledChanged(Component& component);
    void RequestDestroy(const std::shared_ptr<SceneObject>& object);
    void RequestDestroy(const std::shared_ptr<Component>& component);
    /// Destroys at once, without waiting for the end of the frame (scene unloads, shutdown).
    void DestroyNow(const std::shared_ptr<SceneObject>& object);

    // Frame phases, called by the engine.
    void RunPendingStarts();
    void DispatchPhysicsStep();
    void DispatchFrame();
    void DispatchAfterFrame();
    void ProcessDestroys();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();

    /// Runs a callback of game code, logging what it throws.
    template <class Callback> static void Invoke(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            LogException(error);
        } catch (...) {
            LogException();
        }
    }

    std::size_t LiveComponentCount() const;

private:
    /// A live component (null once it stops being live) with what a dispatch checks first,
    /// kept beside it so that the skipped ones are not read: whether it has started, and the
    /// per-step hooks its class leaves to the defaults, as found so far (`Component::IdleHook`).
    struct LiveEntry {
        std::shared_ptr<Component> component;
        unsigned char idleHooks = 0;
        bool started = false;
    };

    static void LogException(const std::exception& error);
    static void LogException();
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void MakeLive(Component& component);
    void MakeDead(Component& component);
    void DestroyComponentNow(const std::shared_ptr<Component>& component);
    /// `callback` on every live, started component; `hook` (a `Component::IdleHook`, 0 for
    /// none) skips the components whose class leaves that hook to its default.
    template <class Callback> void DispatchLive(Callback&& callback, unsigned char hook = 0);

    std::vector<LiveEntry> live_;
    std::size_t liveHoles_ = 0;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::shared_ptr<SceneObject>> destroyObjects_;
    std::vector<std::shared_ptr<Component>> destroyComponents_;
};

} // namespace engine
