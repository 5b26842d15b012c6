#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Transform;
class Scene;

/// An object of a scene: a name, a tag, a layer, an active flag and a transform, owning an
/// ordered list of components (the transform first).
///
/// Lookups "in children" include the object itself and walk the hierarchy depth first in child
/// order; lookups "in parent" include the object and walk up. Both skip inactive objects unless
/// asked to include them.
class SceneObject final : public Object {
public:
    using ComponentFilter = bool (*)(const Component*);

    /// Creates an active object at the root of the active scene, or under `parent` at the
    /// parent's origin.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    ~SceneObject() override;

    std::string DisplayName() const override { return name_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    /// The names from the root object of its scene down to this one, joined by '/'
    /// ("Root/Child/Name"; a root object's path is its name), the path `Find` accepts.
    std::string HierarchyPath() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Ref<Transform> GetTransform() const;
    /// The transform itself, for walks that do not keep it: no reference is counted up and
    /// down at each object passed.
    Transform& TransformInPlace() const { return *transform_; }
    /// The scene this object belongs to; null once destroyed.
    std::shared_ptr<Scene> GetScene() const;

    /// Adds a component built with the given arguments; creation and enable run at once when
    /// the object is active in the hierarchy.
    template <class T, class... Args> Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return Ref<T>(component);
    }
    /// Adds an already constructed component (the asset loader's path).
    void Attach(const std::shared_ptr<Component>& component);

    template <class T> Ref<T> GetComponent() const { return Cast<T>(FindComponent(&IsA<T>)); }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(CollectComponents(&IsA<T>));
    }
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Cast<T>(FindInChildren(&IsA<T>, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return CastAll<T>(CollectInChildren(&IsA<T>, includeInactive));
    }
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Cast<T>(FindInParent(&IsA<T>, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return CastAll<T>(CollectInParent(&IsA<T>, includeInactive));
    }
    /// Every component, the transform first.
    std::vector<Ref<Component>> AllComponents() const;
    /// The list itself, for walks too frequent to copy it: destroyed components stay in it until
    /// the end of the frame, so a reader skips them.
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return components_; }

    /// The first active object with this name across the loaded scenes; a name with '/' is a
    /// path from a root object.
    static Ref<SceneObject> Find(std::string_view nameOrPath);
    template <class T> static Ref<T> FindObjectOfType(bool includeInactive = false) {
        return Cast<T>(FindFirstInScenes(&IsA<T>, includeInactive));
    }
    template <class T> static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
        return CastAll<T>(CollectInScenes(&IsA<T>, includeInactive));
    }

    std::shared_ptr<Component> FindComponent(ComponentFilter filter) const;
    std::vector<std::shared_ptr<Component>> CollectComponents(ComponentFilter filter) const;
    std::shared_ptr<Component> FindInChildren(ComponentFilter filter, bool includeInactive) const;
    std::vector<std::shared_ptr<Component>> CollectInChildren(ComponentFilter filter,
                                                              bool includeInactive) const;
    std::shared_ptr<Component> FindInParent(ComponentFilter filter, bool includeInactive) const;
    std::vector<std::shared_ptr<Component>> CollectInParent(ComponentFilter filter,
                                                            bool includeInactive) const;
    static std::shared_ptr<Component> FindFirstInScenes(ComponentFilter filter,
                                                        bool includeInactive);
    static std::vector<std::shared_ptr<Component>> CollectInScenes(ComponentFilter filter,
                                                                   bool includeInactive);

    /// `TComponent` is left to the call (it is always Component), so that this header does not
    /// need the class complete.
    template <class T, class TComponent = Component>
    static bool IsA(const TComponent* component) {
        if (!component) return false;
        // A cast compares type names along the class tree on every call; the answer for each
        // dynamic class is worked out once per thread and kept by its class id.
        thread_local std::vector<signed char> known;
        const auto id = static_cast<std::size_t>(component->ClassId());
        if (id >= known.size()) known.resize(id + 1, -1);
        if (known[id] < 0) known[id] = dynamic_cast<const T*>(component) != nullptr ? 1 : 0;
        return known[id] != 0;
    }

    /// Changes whenever objects may have changed places in the hierarchy order (scenes in load
    /// order, then depth first): a creation, a re-parent, a sibling move, a move to another
    /// scene, a scene load or unload. A removal leaves the others in their order, so it does
    /// not count. Caches of that order compare it.
    static unsigned long long HierarchyOrderVersion() { return hierarchyOrder_; }

    SceneObject(std::string name, std::weak_ptr<Scene> scene);
    /// Sets the scene of this object and everything beneath it; root lists are the caller's.
    void AssignSceneToSubtree(const std::weak_ptr<Scene>& scene);

private:
    friend class ObjectWorld;
    friend class Transform;
    friend class SceneManager;

    /// Calls `visit` on `start` and each parent up to the root, skipping inactive ones unless
    /// asked to include them, until it answers true.
    template <class Visit>
    static bool WalkUp(const SceneObject& start, bool includeInactive, Visit&& visit);

    /// A component that `IsA<T>` accepted (or null) as a T: a plain cast where the class tree
    /// allows one, since the type check already answered; a cross cast to an interface needs
    /// the checked one.
    template <class T>
    static std::shared_ptr<T> Downcast(const std::shared_ptr<Component>& component) {
        if constexpr (requires { static_cast<T*>(std::declval<Component*>()); }) {
            return std::static_pointer_cast<T>(component);
        } else {
            return std::dynamic_pointer_cast<T>(component);
        }
    }
    template <class T> static Ref<T> Cast(const std::shared_ptr<Component>& component) {
        return Ref<T>(Downcast<T>(component));
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<std::shared_ptr<Component>>& list) {
        std::vector<Ref<T>> result;
        result.reserve(list.size());
        for (const auto& component : list) result.emplace_back(Downcast<T>(component));
        return result;
    }

    static void HierarchyOrderChanged() { ++hierarchyOrder_; }

    static inline unsigned long long hierarchyOrder_ = 1;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    std::weak_ptr<Scene> scene_;
    std::shared_ptr<Transform> transform_;
    std::vector<std::shared_ptr<Component>> components_;
};

/// Requests the destroy of a scene object (with its children) or a component at the end of
/// the frame; disable runs before destroy. Destroying the same object twice does nothing more.
void Destroy(const Ref<Object>& object);

/// Moves a root object to the scene that survives scene loads.
void KeepAcrossSceneLoads(const Ref<SceneObject>& object);

} // namespace engine
