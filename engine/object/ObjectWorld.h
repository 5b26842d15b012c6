#pragma once

#include <array>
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
    /// A place in a dispatch list: a component (null once it left the list) and whether it has
    /// started, kept beside it so that a skipped place does not read the component.
    struct Slot {
        Component* component = nullptr;
        bool started = false;
    };
    /// Live components in the order they became live. Every live component is in the list of
    /// all; a per-step hook's list leaves out those whose class leaves the hook to its default,
    /// as found so far (`Component::IdleHook`), so that a frame reads only what it calls.
    struct DispatchList {
        std::vector<Slot> slots;
        std::size_t holes = 0;
    };
    enum ListIndex : std::size_t {
        kAllLive,
        kPhysicsStepList,
        kFrameList,
        kAfterFrameList,
        kListCount
    };

    static void LogException(const std::exception& error);
    static void LogException();
    void Activate(SceneObject& object);
    void Deactivate(SceneObject& object);
    void MakeLive(Component& component);
    void MakeDead(Component& component);
    void Enter(std::size_t list, Component& component);
    void Leave(std::size_t list, Component& component);
    void CompactLists();
    void DestroyComponentNow(const std::shared_ptr<Component>& component);
    /// `callback` on every started component of a list, in order; one that becomes live during
    /// the walk waits for the next one.
    template <class Callback> void Dispatch(std::size_t list, Callback&& callback);

    std::array<DispatchList, kListCount> lists_;
    /// Keeps the live components alive, beside the list of all.
    std::vector<std::shared_ptr<Component>> liveOwners_;
    /// Components that stopped being live during a dispatch: a callback may destroy its own
    /// component (or one further up the call stack), so they are released after the dispatch.
    std::vector<std::shared_ptr<Component>> released_;
    int dispatchDepth_ = 0;
    std::vector<std::weak_ptr<Component>> pendingStarts_;
    std::vector<std::shared_ptr<SceneObject>> destroyObjects_;
    std::vector<std::shared_ptr<Component>> destroyComponents_;
};

} // namespace engine
