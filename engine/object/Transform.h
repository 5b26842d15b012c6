#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

#include <string_view>

namespace engine {

/// Placement of a scene object: parent, ordered children, and local position, rotation and
/// scale. World values are composed through the parents (scale is applied per axis, so a
/// rotated parent with non-uniform scale gives the usual lossy approximation).
class Transform final : public Component {
public:
    Ref<Transform> Parent() const;
    /// Re-parents; `worldPositionStays` keeps the world placement, else the local values are
    /// kept. A null parent makes the object a root of its scene. Parenting under a descendant
    /// is refused with an error.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Ref<Transform> Root() const;
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int ChildCount() const;
    /// The child at `index`, or null with an error line when out of range.
    Ref<Transform> GetChild(int index) const;
    /// A direct child by name, or a descendant by a path of names separated by '/'.
    Ref<Transform> Find(std::string_view nameOrPath) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    /// Degrees, each 0..360.
    Vector3 LocalEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::FromEuler(degrees)); }
    Vector3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    /// The world scale: the product of the local scales up the hierarchy.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Children in order, as scene objects.
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }

private:
    friend class ObjectWorld;
    friend class SceneObject;

    /// Marks the world values of this transform and of every transform below it stale; called
    /// on any change of its placement or of its parent link. A stale transform's descendants
    /// are all stale, so the walk stops at the first one that already is.
    void MarkWorldStale();
    /// Composes the world values from the parent's, when stale.
    void RefreshWorld() const;

    /// World values are composed through every parent and read far more often than their
    /// transform or its parents change (a pointer cast reads them for every element it passes),
    /// so each transform keeps its own until one of them changes.
    mutable bool worldStale_ = true;
    mutable Vector3 position_;
    mutable Quaternion rotation_;
    mutable Vector3 scale_;

    std::weak_ptr<Transform> parent_;
    std::vector<std::shared_ptr<SceneObject>> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

} // namespace engine
