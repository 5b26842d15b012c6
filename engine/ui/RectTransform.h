#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/sprites/Rect.h"

#include <optional>

namespace engine {

class Camera;
class SceneObject;

/// The rectangle of a UI element, beside its Transform: the transform places the pivot, this
/// gives the size around it. Anchors (0..1 of the parent's rect, from its bottom-left corner)
/// stretch the size with the parent's: the size is the size delta plus the anchors' span of the
/// parent's size. The parent's rect is its rect transform's, or the screen for a root canvas
/// or for an element without a parent, else empty; a root canvas's own rect is the screen. Layout
/// is not computed: positions come from the transforms.
class RectTransform final : public Component {
public:
    ~RectTransform() override;

    /// The size when the anchors do not stretch, else what is added to the stretched size;
    /// (100, 100) by default.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    /// The point the transform places, 0..1 of the rect from its bottom-left corner; the centre
    /// by default.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    /// Both (0.5, 0.5) by default: no stretching.
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }

    /// The resolved size, local units.
    Vector2 Size() const;
    /// The resolved size inside a parent that offers a rect of `parentSize`.
    Vector2 SizeWithin(Vector2 parentSize) const;
    /// The size of the rect `object` offers its children to stretch over: its rect
    /// transform's, the screen for a root canvas's object, else empty.
    static Vector2 OfferedSizeOf(const SceneObject& object);
    /// Sets the size delta so that the resolved size becomes `size`.
    void SetSize(Vector2 size);
    /// The rect in local space, the pivot at the origin.
    Rect LocalRect() const;
    /// The rect's centre in world space.
    Vector3 WorldCenter() const;

    /// Whether the rect, at `size` (its resolved size, which a walk down the tree already
    /// knows), covers the world point, taken on the element's plane. A flattened element
    /// (zero scale) covers nothing.
    bool ContainsWorldPoint(Vector2 worldPoint, Vector2 size) const;
    /// The screen point in local space, seen through `camera` (null: the screen overlay); none
    /// for a flattened element.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera) const;

    static void DescribeFields(FieldList<RectTransform>& fields) {
        fields.Add("size", &RectTransform::sizeDelta_)
            .Add("pivot", &RectTransform::pivot_)
            .Add("anchorMin", &RectTransform::anchorMin_)
            .Add("anchorMax", &RectTransform::anchorMax_);
    }

private:
    /// The size of the rect an object offers its children; `rootCanvasHolder` is the object of
    /// the tree's root canvas, found once per size so no level up asks again.
    static Vector2 OfferedSize(const SceneObject& object, const SceneObject* rootCanvasHolder);
    /// The resolved size of a rect that is not a root canvas's.
    Vector2 SizeInParent(const SceneObject* rootCanvasHolder) const;

    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
};

} // namespace engine
